/*
 * Ties the card screens to the events that open, drive and close them. Each row of one table gives
 * a trigger number, a registration number, an event and the function to run. The module carries
 * this table together with two lists that switch rows off, one by trigger and one by registration.
 * Several events have rows for both an old and a live form of the same handler, so the lists
 * decide which of them runs.
 */
#include "base/module.h"

#include "ui/CardControlUI/card_screens.h"
#include "ui/CardControlUI/count_ups.h"
#include "ui/CardControlUI/names.h"

namespace sortie::card_control_ui {
namespace {

using ui::Live;
using ui::Old;

// The row is a template argument so that the lambda can name it without a capture, which a
// function parameter would not allow.
template <std::size_t kRow>
constexpr Registration CountUpOn(int trigger, int event) {
  return {trigger, event, TimerTick(kCountUps[kRow].tick), [] { ShowCount(kCountUps[kRow]); }};
}

void InitAcquisition() {
  global::NEW_CARD_GET.Init(false);
  global::NEW_CARD_BeforeEXP.Init(0);
}

void InitStarUp() { global::CARD_SHENGXING.Init(0); }

constexpr Registration kRegistrations[] = {
    {1, 1, Mouse(MOUSE_LEVEL_UP_CLOSE), CloseLevelUpPanel},
    {2, 2, Mouse(MOUSE_OPEN_LEVEL_UP), dormant::ShowLevelUpPanel},
    {3, 3, UiMessage(UI_PLAY_ABSORPTION), PlayAbsorption},
    {4, 4, Mouse(MOUSE_LEVEL_UP_CLOSE), CloseLevelUpPanel},
    {5, 5, Mouse(MOUSE_OPEN_LEVEL_UP), dormant::ShowLevelUpPanel},

    CountUpOn<0>(6, 6),
    CountUpOn<1>(7, 7),
    CountUpOn<2>(8, 8),
    CountUpOn<3>(9, 9),
    CountUpOn<4>(10, 10),
    CountUpOn<5>(11, 11),

    {38, 47, UiMessage(UI_PRESENT_NEXT_CARD), Old<PresentNextCard>},
    {45, 55, UiMessage(UI_PRESENT_NEXT_CARD), Live<PresentNextCard>},
    {44, 53, Mouse(MOUSE_REVEAL_CARD), Old<RevealCard>},
    {44, 54, UiMessage(UI_SHOW_CARDS_ACQUIRED), Old<RevealCard>},
    {46, 56, Mouse(MOUSE_REVEAL_CARD), Live<RevealCard>},
    {46, 57, UiMessage(UI_SHOW_CARDS_ACQUIRED), Live<RevealCard>},
    {14, 16, Mouse(MOUSE_REVEAL_CONTINUE), Old<ContinueAfterReveal>},
    {43, 52, Mouse(MOUSE_REVEAL_CONTINUE), Live<ContinueAfterReveal>},
    {15, 17, Mouse(MOUSE_SHOW_EXP_CARD), ShowExperienceCard},
    {15, 18, UiMessage(UI_SHOW_EXP_CARD), ShowExperienceCard},
    {16, 19, TimerTick(kExperienceTick), CountExperience},
    {17, 20, Mouse(MOUSE_EXP_CARD_CLOSE), CloseExperienceCard},
    {29, 35, Mouse(MOUSE_ITEM_LIST_CLOSE), CloseItemList},
    {30, 36, UiMessage(UI_SHOW_ITEM_LIST), dormant::ShowItemList},
    {28, 34, Mouse(MOUSE_ITEM_LIST_IDLE), DoNothing},
    {35, 44, GlobelParamInit(), InitAcquisition},

    {36, 45, Mouse(MOUSE_OPEN_STAR_UP), Old<OpenStarUpPanel>},
    {49, 60, Mouse(MOUSE_OPEN_STAR_UP), Live<OpenStarUpPanel>},
    {19, 22, Mouse(MOUSE_STAR_UP_CLOSE), CloseStarUpPanel},
    {20, 23, Mouse(MOUSE_STAR_UP_LEVEL_TOO_LOW), TellLevelTooLow},
    {39, 48, Mouse(MOUSE_STAR_UP_CONFIRM), Old<ConfirmStarUp>},
    {47, 58, Mouse(MOUSE_STAR_UP_CONFIRM), Live<ConfirmStarUp>},
    {40, 49, UiMessage(UI_CARD_STAR_UP_RESULT), Old<ShowStarUpResult>},
    {48, 59, UiMessage(UI_CARD_STAR_UP_RESULT), Live<ShowStarUpResult>},
    {23, 26, Mouse(MOUSE_STAR_UP_RESULT_CLOSE), CloseStarUpResult},
    {37, 46, Mouse(MOUSE_STAR_UP_COSTS_UNMET), TellUnmetCosts},
    {41, 50, UiMessage(UI_REFRESH_FORMATION_SLOT), RedrawFormationSlots},
    {42, 51, GlobelParamInit(), InitStarUp},
};
// By the first number of a row. Turning off 44 silences both of its rows, 53 and 54.
constexpr int kTriggersOff[] = {4, 5, 38, 44, 14, 30, 36, 39, 40};
// By the second number of a row, which can leave a trigger partly on: 56 goes, while 57 under the
// same trigger 46 still reveals cards.
constexpr int kRegistrationsOff[] = {2, 5, 53, 56};

}  // namespace

extern const Module kModule{
    .name = "ui/CardControlUI",
    .identity = "d4e63130-d93a-465a-99c8-5938d548580b",
    .edition = Edition::kStandard,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
    .registrations_off = kRegistrationsOff,
};

}  // namespace sortie::card_control_ui
