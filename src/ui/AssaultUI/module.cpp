/*
 * Ties the raid mode's handlers to the clicks, messages and timer ticks that start them, and hands
 * the table to the host as one module. Some events are listed twice, with a live handler and a
 * dormant one. The two lists of switched-off numbers decide which of them runs, so changing the
 * choice means editing those lists and not the handlers.
 */
#include "base/module.h"
#include "ui/AssaultUI/handlers.h"
#include "ui/AssaultUI/ids.h"

namespace sortie::assault_ui {
namespace {

// The first number names the trigger and may be shared, as 14 and 15 are; the second is different
// on each line.
constexpr Registration kRegistrations[] = {
    {30, 33, GlobelParamInit(), InitDummyBattleFlags},
    {27, 30, UiMessage(UI_RAID_FLY_BY), PlayFlyBy},
    {14, 15, Mouse(MOUSE_OPEN_RAID_SCREEN), dormant::ShowFirstExpansionChapter},
    {14, 16, UiMessage(UI_FIND_RAID_CHAPTER), dormant::ShowFirstExpansionChapter},
    {15, 29, Mouse(MOUSE_OPEN_RAID_SCREEN), dormant::OpenRaidScreen},
    {15, 17, UiMessage(UI_OPEN_RAID_SCREEN), dormant::OpenRaidScreen},
    {16, 18, Mouse(MOUSE_RAID_BACK), CloseRaidScreen},
    {40, 44, Mouse(MOUSE_RAID_STAGE), ShowStagePanel},
    {17, 19, Mouse(MOUSE_RAID_STAGE), dormant::ShowStagePanel},
    {39, 43, Mouse(MOUSE_RAID_FORMATION), EnterFormationScreen},
    {18, 20, Mouse(MOUSE_RAID_FORMATION), dormant::EnterFormationScreen},
    {38, 42, UiMessage(UI_RAID_REQUIREMENT_ROWS_LAYOUT), RestackRequirementRows},
    {20, 22, Mouse(MOUSE_RAID_ASSAULT_REFUSED), ExplainRefusal},
    {21, 23, UiMessage(UI_RAID_BLOCKING_OVERLAY), UpdateBlockingOverlay},
    {22, 24, Mouse(MOUSE_RAID_ASSAULT), OpenCheckPanel},
    {23, 25, UiMessage(UI_RAID_BUILD_BANNER), BuildTopBanner},
    {24, 26, UiMessage(UI_RAID_REMOVE_BANNER), RemoveTopBanner},
    {25, 27, Mouse(MOUSE_CHECK_PANEL_CLOSE), CloseCheckPanel},
    {28, 31, TimerTick(kFuelTick), TickFuelRecovery},
    {29, 32, Mouse(MOUSE_RAID_SIMULATION), EnterDummyBattle},
    {31, 34, UiMessage(UI_DUMMY_CHECK_PANEL), DoNothing},
    {34, 38, UiMessage(UI_DUMMY_CHECK_PANEL), OpenDummyCheckPanel},
    {33, 37, Mouse(MOUSE_DUMMY_ATTACK), AttackInDummyBattle},
    {37, 41, UiMessage(UI_OPEN_RAID_STAGE_PANEL), dormant::ShowRequestedStagePanel},
};
// Matched against the first number, so 14 and 15 switch off two lines each. Every handler from the
// dormant namespace is covered, and 31 leaves UI_DUMMY_CHECK_PANEL to OpenDummyCheckPanel alone.
constexpr int kTriggersOff[] = {14, 15, 17, 18, 31, 37};
// Matched against the second number: this is the UI_FIND_RAID_CHAPTER line, not trigger 16, which
// closes the raid screen and stays on. The line would remain off even if trigger 14 were switched
// on.
constexpr int kRegistrationsOff[] = {16};

}  // namespace

extern const Module kModule{
    .name = "ui/AssaultUI",
    .identity = "01b2fcad-f062-4edf-995a-f4d0bc5b97fa",
    .edition = Edition::kStandard,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
    .registrations_off = kRegistrationsOff,
};

}  // namespace sortie::assault_ui
