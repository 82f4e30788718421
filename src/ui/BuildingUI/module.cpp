/*
 * Ties mouse events, UI messages, timer ticks and the set-up of globals to the handlers of the
 * base screen, the harbour shop and the feeding event. The handlers themselves live elsewhere;
 * here they are only listed in one table, which the module object at the end hands over together
 * with two lists of what is switched off. A row therefore counts as live only if neither list
 * names it. To follow an event, find its rows in the table and then check both of their numbers
 * against those lists.
 */
#include "base/module.h"

#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/base_screen.h"
#include "ui/BuildingUI/buildings.h"
#include "ui/BuildingUI/feeding/handlers.h"
#include "ui/BuildingUI/harbour/handlers.h"

namespace sortie::building_ui {
namespace {

// The first number is the trigger's and the second the registration's own. Rows that share a
// trigger share its handler: trigger 107 runs EnterShop both for the mouse event of registration
// 118 and for the message of 119. A handler may still have several triggers, as
// TickUpgradeCountdown has 34 and 35 for its two ticks. The two kinds of number overlap, so 146 is
// a trigger of the base map and also a registration of the completed rule. A new row needs a
// registration number that no other row has.
constexpr Registration kRegistrations[] = {
    // The base screen.
    {146, 161, Mouse(MOUSE_OPEN_BASE_SCREEN), dormant::ShowBaseMap},
    {146, 162, UiMessage(UI_REFRESH_BASE_MAP), dormant::ShowBaseMap},
    {150, 167, Mouse(MOUSE_OPEN_BASE_SCREEN), ShowBaseMap},
    {150, 168, UiMessage(UI_REFRESH_BASE_MAP), ShowBaseMap},
    {140, 155, UiMessage(UI_REFRESH_WORK_BUBBLES), dormant::ShowWorkBubbles},
    {141, 156, UiMessage(UI_REFRESH_WORK_BUBBLES), ShowWorkBubbles},
    {131, 145, Mouse(MOUSE_SELECT_BUILDING), dormant::SelectTappedBuilding},
    {137, 152, Mouse(MOUSE_SELECT_BUILDING), SelectTappedBuilding},
    {98, 107, Mouse(MOUSE_UPGRADE_LOCKED), ExplainLockedUpgrade},
    {27, 27, Mouse(MOUSE_ACCELERATE_SHORT), AnswerAccelerationShortfall},
    {126, 140, Mouse(MOUSE_OPEN_UPGRADE), OpenUpgradePanel},
    {28, 28, Mouse(MOUSE_UPGRADE), ConfirmUpgrade},
    {114, 126, Mouse(MOUSE_OPEN_CANCEL), dormant::OpenCancelPanel},
    {144, 159, Mouse(MOUSE_OPEN_CANCEL), OpenCancelPanel},
    {115, 127, Mouse(MOUSE_CLOSE_CANCEL), CloseCancelPanel},
    {29, 29, Mouse(MOUSE_CANCEL_PRODUCTION), dormant::CancelWithoutTyping},
    {162, 184, Mouse(MOUSE_CANCEL_PRODUCTION), AskForTypedWord},
    {164, 186, Mouse(MOUSE_ACCEPT_TYPED_WORD), AcceptTypedWord},
    {163, 185, Mouse(MOUSE_CLOSE_TYPED_WORD), CloseTypedWordPanel},
    {165, 187, Mouse(MOUSE_TYPING_BEGINS), dormant::ClearTheKeyboard},
    {166, 188, Mouse(MOUSE_TYPING_ENDS), dormant::CentreTypedWordPanel},
    {30, 30, Mouse(MOUSE_ACCELERATE), ConfirmAcceleration},
    {31, 31, UiMessage(UI_PRODUCE_LINE_STATUS_CHANGED), RefreshBaseMap},
    {32, 32, Mouse(MOUSE_CLOSE_ACCELERATION), CloseAcceleratePanel},
    {33, 33, Mouse(MOUSE_OPEN_ACCELERATION), dormant::OpenAcceleratePanel},
    {145, 160, Mouse(MOUSE_OPEN_ACCELERATION), OpenAcceleratePanel},
    {34, 34, TimerTick(kPanelCountdownTick), TickUpgradeCountdown},
    {35, 35, TimerTick(kMapCountdownTick), TickUpgradeCountdown},
    {36, 36, Mouse(MOUSE_HARVEST), Harvest},
    {147, 163, Mouse(MOUSE_CLOSE_BASE_SCREEN), dormant::CloseBaseScreen},
    {151, 183, UiMessage(UI_CLOSE_BASE_SCREEN), CloseBaseScreen},
    {151, 169, Mouse(MOUSE_CLOSE_BASE_SCREEN), CloseBaseScreen},
    {38, 38, TimerTick(kHarvestTick), dormant::TickHarvestBubbles},
    {138, 153, TimerTick(kHarvestTick), TickHarvestBubbles},
    {122, 136, UiMessage(UI_BUILDING_FUNDS_GATHERED), ShowGatheredFunds},
    {43, 44, Mouse(MOUSE_OPEN_BUILDING_INFO), OpenBuildingInfo},
    {45, 46, Mouse(MOUSE_CLOSE_BUILDING_PANEL), CloseBuildingPanel},
    {46, 47, UiMessage(UI_PRODUCE_LINE_NOT_ENOUGH), OfferToFinishUpgrade},

    // The harbour shop.
    {128, 142, UiMessage(UI_PRODUCE_LINE_COMPLETED), harbour::dormant::RouteCompletedRule},
    {132, 166, UiMessage(UI_PRODUCE_LINE_STATUS_CHANGED), harbour::RouteCompletedRule},
    {132, 146, UiMessage(UI_PRODUCE_LINE_COMPLETED), harbour::RouteCompletedRule},
    {107, 118, Mouse(MOUSE_OPEN_HARBOUR_SHOP), harbour::EnterShop},
    {107, 119, UiMessage(UI_HARBOUR_REOPEN), harbour::EnterShop},
    {83, 90, TimerTick(harbour::kRefreshTick), harbour::TickRefreshCountdown},
    {108, 120, Mouse(harbour::MOUSE_CLOSE_HARBOUR_SHOP), harbour::CloseShop},
    {85, 92, Mouse(harbour::MOUSE_CLOSE_PREVIEW), harbour::ClosePreview},
    {149, 165, Mouse(MOUSE_CARD_INFO), harbour::ShowCardPreview},
    {152, 170, Mouse(MOUSE_ATTRIBUTE_DETAIL), harbour::ShowAttributeDetail},
    {153, 171, Mouse(MOUSE_ATTRIBUTE_DETAIL_CLOSE), harbour::CloseAttributeDetail},
    {111, 123, Mouse(MOUSE_ITEM_INFO), harbour::ShowItemPreview},
    {88, 95, Mouse(harbour::MOUSE_OPEN_REFRESH_PANEL), harbour::dormant::ShowRefreshPanel},
    {148, 164, Mouse(harbour::MOUSE_OPEN_REFRESH_PANEL), harbour::ShowRefreshPanel},
    {89, 96, Mouse(harbour::MOUSE_CLOSE_REFRESH_PANEL), harbour::CloseRefreshPanel},
    {100, 110, UiMessage(UI_HARBOUR_LINE_DONE), harbour::UpdateGoodsList},
    {91, 98, Mouse(harbour::MOUSE_BUY_CARD), harbour::BuyGood},
    {91, 99, Mouse(harbour::MOUSE_BUY_ITEM), harbour::BuyGood},
    {92, 100, Mouse(harbour::MOUSE_BUY_REFRESH), harbour::BuyRefresh},
    {113, 125, Mouse(MOUSE_EXP_CARD_INFO), harbour::ShowExperienceCard},
    {142, 157, UiMessage(UI_HARBOUR_LIST), harbour::BuildGoodsList},
    {158, 178, UiMessage(UI_HARBOUR_BUY_ALL_LINE_DONE), harbour::CountBoughtGood},
    {159, 179, Mouse(harbour::MOUSE_CLOSE_BUY_ALL_RESULT), harbour::CloseBuyAllResult},
    {157, 175, UiMessage(UI_HARBOUR_BUY_ALL_RESULT), harbour::ShowBuyAllResult},
    {157, 176, Mouse(harbour::MOUSE_BUY_ALL), harbour::ShowBuyAllResult},
    {160, 180, Mouse(harbour::MOUSE_BUY_ALL), harbour::ShowBuyAllConfirm},
    {161, 182, Mouse(harbour::MOUSE_CLOSE_BUY_ALL_CONFIRM), harbour::CloseBuyAllConfirm},
    {154, 181, Mouse(harbour::MOUSE_CONFIRM_BUY_ALL), harbour::BuyAll},
    {155, 173, Mouse(harbour::MOUSE_TOGGLE_GOOD), harbour::ToggleGood},
    {156, 174, Mouse(harbour::MOUSE_TOGGLE_ALL_GOODS), harbour::ToggleAllGoods},
    {103, 114, Mouse(harbour::MOUSE_EXPERIENCE_INFO), harbour::dormant::ShowExperienceOffer},
    {143, 158, Mouse(harbour::MOUSE_EXPERIENCE_INFO), harbour::ShowExperienceOffer},

    // The feeding event.
    {167, 189, UiMessage(UI_FEEDING_OPEN), feeding::BuildScreen},
    {167, 190, Mouse(MOUSE_OPEN_FEEDING_EVENT), feeding::BuildScreen},
    {168, 191, Mouse(MOUSE_FEEDING_CLOSE), feeding::CloseScreen},
    {169, 192, Mouse(MOUSE_FEEDING_ITEM_SLOT), feeding::OpenBag},
    {170, 193, Mouse(MOUSE_FEEDING_BAG_TYPE), feeding::ChooseBagType},
    {171, 194, UiMessage(UI_FEEDING_BAG_PAGE), feeding::DrawNextBagItem},
    {172, 195, Mouse(MOUSE_FEEDING_BAG_ITEM), feeding::PickItem},
    {173, 196, Mouse(MOUSE_FEEDING_FEED), feeding::Feed},
    {174, 197, Mouse(MOUSE_FEEDING_CLEAR_COOLDOWN), feeding::OfferToClearCooldown},
    {175, 198, Mouse(MOUSE_FEEDING_CLEAR_COOLDOWN_ANSWER), feeding::AnswerClearCooldown},
    {176, 199, UiMessage(UI_FEEDING_RESULT), feeding::ShowResult},
    {177, 200, Mouse(MOUSE_FEEDING_SHOW_AWARDS), feeding::ShowAwards},
    {178, 201, Mouse(MOUSE_FEEDING_CONTINUE), feeding::Continue},
    {179, 202, Mouse(MOUSE_FEEDING_MAGNIFIER), feeding::ShowHelp},

    {40, 40, GlobelParamInit(), InitScreenGlobals},
    {79, 85, GlobelParamInit(), InitSelectionGlobals},
};
// These are first numbers of the table, and each switches off all rows of its trigger. Every
// trigger with a handler from a dormant namespace is here. Many of those handlers have a live
// counterpart on the same event, such as 131 beside 137 for selecting a building, so taking a
// number out would leave two handlers tied to one event. Trigger 142 is listed too, although its
// handler is not in a dormant namespace, so the namespace alone does not tell which rows are off.
constexpr int kTriggersOff[] = {146, 140, 131, 114, 29, 165, 166, 33, 147, 38, 128, 88, 142, 103};
// These are second numbers of the table, for triggers that stay on for another event. Without 166,
// RouteCompletedRule still answers the completed message through 146. Without 176,
// ShowBuyAllResult still answers its own message through 175, and the buy-all button leads only to
// ShowBuyAllConfirm through 180.
constexpr int kRegistrationsOff[] = {166, 176};

}  // namespace

// A const object at namespace scope is private to its source file by default, and extern is what
// lets other files link to this one. The designated initialisers have to keep the order in which
// Module declares its members.
extern const Module kModule{
    .name = "ui/BuildingUI",
    .identity = "de400c88-2ae7-4510-9d5f-d610bd05487d",
    .edition = Edition::kComplete,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
    .registrations_off = kRegistrationsOff,
};

}  // namespace sortie::building_ui
