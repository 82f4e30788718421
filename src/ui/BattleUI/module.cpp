/*
 * Connects the battle screen's functions to the messages, mouse events and start-up steps that
 * call them. A battle passes through the table by way of messages: UI_BEFORE_BATTLE takes the
 * snapshot, UI_BATTLE_AWARDS_READY runs both AwaitBattle and ExchangeCostumeItems, and
 * UI_BATTLE_OVER goes to DispatchBattleOver, which opens a settlement or plays a drama. Several
 * events are bound to a live function and also to an older or dormant one; the list of triggers
 * that are off keeps the latter from running. kModule hands over both tables.
 */
#include "base/module.h"

#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/battle_screen.h"
#include "ui/BattleUI/settlement.h"

namespace sortie::battle_ui {
namespace {

// The first number can be shared: 146 stands for both ways into ContinueAfterBattle and 155 for
// both into ShowPickedGift. The second differs in every entry.
constexpr Registration kRegistrations[] = {
    {102, 122, UiMessage(UI_SETTLEMENT_RESULT), ui::Old<settlement::ShowResultPage>},
    {145, 155, UiMessage(UI_SETTLEMENT_RESULT), ui::Live<settlement::ShowResultPage>},
    {96, 105, UiMessage(UI_SETTLEMENT_GRADE), ui::Old<settlement::StampGrade>},
    {144, 154, UiMessage(UI_SETTLEMENT_GRADE), ui::Live<settlement::StampGrade>},
    {143, 153, UiMessage(UI_SETTLEMENT_AWARDS), ui::Old<settlement::ShowAwardsPage>},
    {148, 158, UiMessage(UI_SETTLEMENT_AWARDS), ui::Live<settlement::ShowAwardsPage>},

    {118, 128, UiMessage(UI_BATTLE_AWARDS_READY), ExchangeCostumeItems},
    {85, 91, Mouse(MOUSE_SETTLEMENT_REPLAY), ReplayBattle},
    {141, 151, Mouse(MOUSE_SETTLEMENT_CONTINUE), dormant::ContinueAfterBattle},
    {146, 168, UiMessage(UI_SETTLEMENT_CONTINUE), ContinueAfterBattle},
    {146, 156, Mouse(MOUSE_SETTLEMENT_CONTINUE), ContinueAfterBattle},
    {136, 146, UiMessage(UI_BATTLE_OVER), dormant::DispatchBattleOver},
    {140, 150, UiMessage(UI_BATTLE_OVER), DispatchBattleOver},
    {114, 124, Mouse(MOUSE_PVPREP_SETTLEMENT_BACK), LeaveRecordReplay},
    {147, 157, Mouse(MOUSE_MONTECARLO_BACK), ReturnToMonteCarlo},
    {115, 125, Mouse(MOUSE_SETTLEMENT_CARD_DETAIL), OpenCardDetail},
    {116, 126, Mouse(MOUSE_NO_ACTION), DoNothing},
    {126, 136, Mouse(MOUSE_PVP_SETTLEMENT_EXIT), LeaveRankedSettlement},

    {157, 169, UiMessage(UI_QUICK_SETTLEMENT), settlement::ShowQuickSettlement},
    {135, 145, UiMessage(UI_QUICK_SETTLEMENT), dormant::ShowFirstQuickSettlement},
    {149, 159, UiMessage(UI_QUICK_SETTLEMENT), dormant::ShowSecondQuickSettlement},

    {156, 167, Mouse(MOUSE_SETTLEMENT_ATTACK_AGAIN), AttackAgain},
    {150, 160, Mouse(MOUSE_SETTLEMENT_CHAPTER_EXIT), LeaveDummyBattle},
    {77, 80, GlobelParamInit(), InitTactics},
    {87, 94, Mouse(MOUSE_BATTLE_BASE_PRESS), ShowBackFaces},
    {88, 95, Mouse(MOUSE_BATTLE_BASE_RELEASE), ShowFrontFaces},
    {110, 119, Mouse(MOUSE_BATTLE_SKIP), SkipBattle},
    {128, 138, Mouse(MOUSE_ROLE_STATUS_CLOSE), CloseStatusPopup},
    {129, 139, Mouse(MOUSE_ROLE_STATUS_OPEN), OpenStatusPopup},
    {108, 117, Mouse(MOUSE_SETTLEMENT_COMBAT_DATA), OpenCombatData},
    {104, 113, Mouse(MOUSE_COMBAT_DATA_BACK), LeaveCombatData},
    {105, 114, Mouse(MOUSE_COMBAT_DATA_TAB), SelectCombatDataView},
    {106, 115, Mouse(MOUSE_COMBAT_DATA_ROW), ShowUnitDetail},
    {107, 116, Mouse(MOUSE_COMBAT_DATA_DETAIL_CLOSE), HideUnitDetail},
    {152, 162, Mouse(MOUSE_XMAS_GIFT_PLANE), ShootGiftPlane},
    {153, 163, Mouse(MOUSE_XMAS_GIFT_RICOCHET), ShootBouncingGift},
    {154, 164, Mouse(MOUSE_XMAS_GIFT_FALLING), ShootFallingGift},
    {155, 165, Mouse(MOUSE_GIFT_PICKED), ShowPickedGift},
    {155, 166, UiMessage(UI_GIFT_PICKED), ShowPickedGift},
    {151, 161, UiMessage(UI_BUILD_BATTLE_FRAME), BuildBattleFrame},
    {98, 107, UiMessage(UI_BATTLE_AWARDS_READY), AwaitBattle},
    {86, 92, UiMessage(UI_BATTLE_END_PREPARED), StartPlayback},
    {142, 152, On<TriggerRegisterEvLoadingEndEvent>(105), dormant::StartPlayback},
    {112, 121, UiMessage(UI_BEFORE_BATTLE), SnapshotFormation},
    {119, 129, GlobelParamInit(), dormant::InitBattleGlobals},
    {133, 143, GlobelParamInit(), InitBattleGlobals},
};
// These are numbers from the first column, and they cover every entry that goes through ui::Old or
// into dormant. The second column is no guide: there, 136 and 143 belong to LeaveRankedSettlement
// and InitBattleGlobals, which stay on. Without 136 in this list, UI_BATTLE_OVER would run both
// versions of DispatchBattleOver.
constexpr int kTriggersOff[] = {142, 119, 102, 96, 143, 141, 136, 135, 149};

}  // namespace

// A const object at namespace scope is visible to its own source file alone unless it is declared
// extern.
extern const Module kModule{
    .name = "ui/BattleUI",
    .identity = "ca3829d9-0c67-4696-b99c-3dc8788c6c3a",
    .edition = Edition::kStandard,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
};

}  // namespace sortie::battle_ui
