/*
 * Ties the mission screen to the messages and clicks that drive it, and gives its shared globals
 * their starting values. Control runs on through messages and globals: opening sends a build, the
 * build clicks a tab, the tab sends for the list, and the list draws a page. Where an Old and a
 * Live handler answer the same event, the lists at the end switch the Old one off, and the dormant
 * banner with it.
 */
#include "base/module.h"

#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"
#include "ui/AwardUI/mission_screen.h"

namespace sortie::award_ui {
namespace {

using ui::Live;
using ui::Old;

// Zero in REFRESH_ATTRILABEL and REFRESH_PAGE means that no tab or page is remembered.
// AWARDLIST_NUM is the number of rows on a page.
void InitScreenState() {
  global::AWARDLIST_NUM.Init(4);
  global::AWARDLIST_START.Init(0);
  global::AWARDLIST_END.Set(false);
  global::AWARDSTART_INDEX.Init(0);
  global::AWARDEND_INDEX.Init(0);
  global::AWARDLIST_BOOL.Init(false);
  global::CURRENT_PAGE.Init(0);
  global::CURRENT_MAX_PAGE.Init(0);
  global::CURRENT_STYLE.Init(0);
  global::CURRENT_TASK_PRODUCE_LINE.Init(0);
  global::REFRESH_ATTRILABEL.Init(0);
  global::REFRESH_PAGE.Init(0);
}

// The first number may repeat, as 44 and 54 do where two events share a handler; the second is
// different in each entry.
constexpr Registration kRegistrations[] = {
    {43, 47, GlobelParamInit(), InitScreenState},
    {45, 49, UiMessage(UI_MISSION_LOADING), ShowLoading},
    {44, 48, Mouse(MOUSE_OPEN_MISSION), OpenScreen},
    {44, 67, UiMessage(UI_MISSION_OPEN), OpenScreen},
    {59, 66, UiMessage(UI_MISSION_BUILD), BuildScreen},
    {46, 50, Mouse(MOUSE_MISSION_TAB), SelectTab},
    {63, 71, UiMessage(UI_MISSION_LIST), Old<DrawPage>},
    {65, 73, UiMessage(UI_MISSION_LIST), Live<DrawPage>},
    {51, 55, Mouse(MOUSE_MISSION_PAGE_UP), TurnPageUp},
    {52, 56, Mouse(MOUSE_MISSION_PAGE_DOWN), TurnPageDown},
    {50, 54, Mouse(MOUSE_MISSION_CLOSE), CloseScreen},
    {64, 72, Mouse(MOUSE_MISSION_ROW), Old<OpenAwardPopup>},
    {66, 74, Mouse(MOUSE_MISSION_ROW), Live<OpenAwardPopup>},
    {61, 69, Mouse(MOUSE_MISSION_AWARD_CLOSE), CloseAwardPopup},
    {62, 70, Mouse(MOUSE_MISSION_AWARD_RECEIVE), ReceiveAward},
    {54, 65, UiMessage(UI_PRODUCE_LINE_STATUS_CHANGED), RefreshAfterAward},
    {54, 59, UiMessage(UI_PRODUCE_LINE_COMPLETED), RefreshAfterAward},
    {56, 61, UiMessage(UI_MISSION_SPOTS), Old<ShowGreenSpots>},
    {58, 63, UiMessage(UI_MISSION_SPOTS), Live<ShowGreenSpots>},
    {67, 75, UiMessage(UI_CAMPAIGN_BANNER), dormant::ShowEventBanner},
    {68, 76, Mouse(MOUSE_CAMPAIGN_BANNER), dormant::OpenEventPopup},
    {69, 77, Mouse(MOUSE_CAMPAIGN_POPUP_CLOSE), dormant::CloseEventPopup},
};
// These match the first numbers of the entries: the three Old handlers and the three dormant ones.
constexpr int kTriggersOff[] = {63, 64, 56, 67, 68, 69};
// This matches a second number. The entry shares its first number, 54, with the one for
// UI_PRODUCE_LINE_COMPLETED, so switching off 54 as a trigger would silence that one too.
constexpr int kRegistrationsOff[] = {65};

}  // namespace

// The extern is needed: a const at namespace scope is otherwise private to its source file.
extern const Module kModule{
    .name = "ui/AwardUI",
    .identity = "f9e1862f-871a-43a9-9c17-2296dc347944",
    .edition = Edition::kStandard,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
    .registrations_off = kRegistrationsOff,
};

}  // namespace sortie::award_ui
