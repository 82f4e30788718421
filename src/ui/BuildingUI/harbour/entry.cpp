// Entering and leaving the shop, and the countdown to its next free refresh.
#include <algorithm>
#include <cmath>

#include "base/lists.h"
#include "base/serial_params.h"
#include "host/messages.h"
#include "host/timers.h"
#include "kit/durations.h"
#include "kit/requests.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/buildings.h"
#include "ui/BuildingUI/harbour/refresh_lines.h"
#include "ui/BuildingUI/harbour/shop.h"

namespace sortie::building_ui::harbour {
namespace {

// The work building's rules carry the shop's tags as well; only its own tags tell them apart.
void RouteUnlessWork(const IdList& work_tags) {
  const ProduceRule rule = param::CurrentLine.Int();
  const IdList tags = GetProduceRuleTags(rule);
  if (std::ranges::find_first_of(tags, work_tags) != tags.end()) return;
  if (!Contains(tags, kRefreshTag) && !Contains(tags, kGoodsAndWorkTag)) return;
  // With no shop on screen the list has yet to be opened, as after the refresh that EnterShop
  // orders. With the shop open the rule is handed on, and the screen is changed in place.
  if (!Node(kShop).Exists()) return SendMessageForUIDelay(0, UI_HARBOUR_LIST);
  // The message itself carries no rule; its handler reads it from this parameter.
  param::CurrentLine.Set(rule);
  SendMessageForUIDelay(0, UI_HARBOUR_LINE_DONE);
}

// Unlike the base screen's countdowns it keeps the seconds after the hours, and has no days.
std::string CountdownText(double seconds) {
  if (seconds == 0 || seconds >= kSecondsPerDay) return "";
  std::string text = ShortDurationText(seconds);
  // For 3605 seconds the 5 left over are appended to the text; for 3600 nothing is, and below an
  // hour the first text stands alone.
  const double odd_seconds = std::fmod(seconds, kSecondsPerMinute);
  if (seconds >= kSecondsPerHour && odd_seconds > 0) text += ShortDurationText(odd_seconds);
  return text;
}

void ReopenForFreeRefresh(Text timer) {
  constexpr Millis kReopen = 1000;
  Node(kRefreshPanel).Remove();
  if (!Node(kShop).Exists()) return;
  ShowWaitBox(kConnectingWait);
  // A timer left running at zero would call this again during the second before the shop is
  // removed.
  CloseOneTimer(timer);
  global::NavalPort_SelectAll.Set(false);
  // The removal and the message share one delay, so that the old shop makes way just as the new
  // one is asked for.
  Node(kShop).RemoveAt(kReopen);
  SendMessageForUIDelay(kReopen, UI_HARBOUR_REOPEN);
}

}  // namespace

bool HarbourIsSelected() {
  // No building selected, 0, counts as the harbour.
  const Craft building = global::CURRENT_BUILDING_ID.Int();
  return building == 0 || building == kHarbour;
}

void EnterShop() {
  if (!HarbourIsSelected()) return;
  SendMessageForUIDelay(0, UI_SHOW_SUB_CURRENCY_BAR);
  IdList due = PresentRefreshLines().free;
  // What stays are the free lines with no unmet cost, those that can be ordered at once.
  std::erase_if(due, [](ProduceRule line) {
    return !GetProduceLineConsume(line, kAnyKind, kUnmetOnly).empty();
  });
  if (due.empty()) return SendMessageForUIDelay(0, UI_HARBOUR_LIST);
  // The list follows when the refresh has completed.
  ShowWaitBox(kConnectingWait);
  // With several lines due just the last is ordered.
  ui::OrderRule(due.back());
}

void RouteCompletedRule() {
  IdList work_tags = Request(INVOKE_WORK_FORMATION_TAGS).Primary().Ids();
  work_tags.push_back(kGeneralWorkTag);
  RouteUnlessWork(work_tags);
}

void dormant::RouteCompletedRule() {
  RouteUnlessWork({1176051, 1176052, 1176053, 1176054, 1176055, 1176056, 2201, 2202, 2203, 2204,
                   2205, 2206, kGeneralWorkTag, 2200});
}

void TickRefreshCountdown() {
  const std::string timer = GetCurTimerName();
  const Node label(GetTimerCustomData(timer, data::ColdDownText).String());
  // Rounded down from milliseconds: 59999 gives 59, and anything under 1000 already counts as run
  // out.
  const double seconds = std::floor(GetTimerLeftTime(timer) / 1000);
  if (seconds == 0) ReopenForFreeRefresh(timer);
  // The label goes with the shop's screen, and a countdown without one has nothing to update.
  if (!label.Exists()) CloseOneTimer(kRefreshTimer);
  label.Caption(CountdownText(seconds));
}

void CloseShop() {
  SendMessageForUIDelay(0, UI_HARBOUR_SHOP_CLOSED);
  PopBackButton();
  // Without the base layer there is no screen to fall back on, so the main interface is asked for.
  if (!Node(kBaseLayer).Exists()) {
    SendMessageForUIDelay(0, UI_HIDE_SUB_CURRENCY_BAR);
    SendMessageForUIDelay(0, UI_RETURN_MAIN_INTERFACE);
  }
  CloseOneTimer(kRefreshTimer);
  global::NavalPort_SelectAll.Set(false);
  global::NavalPort_SelectedName.Set(BoxList{});
  Node(kShop).Remove();
  UpdateHarbourBadge();
}

}  // namespace sortie::building_ui::harbour
