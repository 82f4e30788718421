/*
 * Turns what the host reports about production into param boxes and UI messages. The messages here
 * go out without arguments, so a report fills its boxes before it sends. A status report opens
 * with BeginStatusReport and closes with EndStatusReport, and ReportStatusChange puts its own
 * refresh between the two. A completion takes one of two paths: a single batch message, or
 * AnnounceCompletion and what follows it.
 */
#include "relay/city/production_reports.h"

#include <algorithm>

#include "base/lists.h"
#include "host/formations.h"
#include "host/production.h"
#include "relay/city/handlers.h"

namespace sortie::city {
namespace {

constexpr Tag kBatchRules = 1405;
constexpr Tag kRulesWithOwnNotice = 25226004;
constexpr Tag kRunningDevelopments[] = {3301, 3305};

}  // namespace

// One shared tag is enough; a rule without tags, or an empty list, gives false.
bool Carries(ProduceRule rule, const IdList& any_of_these_tags) {
  return std::ranges::any_of(GetProduceRuleTags(rule, {}),
                             [&](Tag tag) { return Contains(any_of_these_tags, tag); });
}

bool IsWorkRule(ProduceRule rule) {
  return std::ranges::any_of(GetProduceRuleTags(rule, {}),
                             [](Tag tag) { return !GetFormationTypeFromTag(tag).empty(); });
}

void BeginStatusReport(ProduceRule rule) {
  param::CurrentLine.Set(rule);
  param::ProduceGroup.Set(GetCurrentProduceLines());
  // Stops at the first demanded building that lists the rule among its dependents, so at most one
  // building message goes out. Without a match CurrentCraft_Int keeps its earlier value.
  for (const auto& demand : GetProduceLineDemand(rule, kCraftKind, kMetOrNot)) {
    const Craft building = GetCraftFromResourceStruct(demand);
    if (Contains(GetProduceDependedCraft(building), rule)) {
      param::CurrentCraft_Int.Set(building);
      SendMessageToUI(UI_BUILDING_STATUS_CHANGED);
      return;
    }
  }
}

void EndStatusReport() {
  SendMessageToUI(UI_BUILDING_PRODUCE_RULES_CHANGED);
  SendMessageToUI(UI_PRODUCE_LINE_STATUS_CHANGED);
}

// A single production also fills one entry, so a batch starts at two.
bool InBatch() { return global::BEFORE_PRODUCE_ARRAY.List().size() > 1; }

void AnnounceCompletion() {
  const bool buying_all = !global::BUY_HARBOUR_PRODUCELINE_ALL.List().empty();
  SendMessageToUI(buying_all ? UI_HARBOUR_BUY_ALL_LINE_DONE : UI_PRODUCE_LINE_COMPLETED);
  SendMessageToUI(UI_PRODUCE_COMPLETED_REFRESH_260);
  SendMessageToUI(UI_PRODUCE_COMPLETED_REFRESH_34604);
}

void ReportStatusChange() {
  BeginStatusReport(GetCurrentProduceRule());
  SendMessageToUI(UI_PRODUCE_LINE_STATUS_REFRESH);
  EndStatusReport();
}

void ReportDevelopmentStatus() {
  // Returning on the first match keeps a rule found under both tags from being sent twice.
  for (const Tag tag : kRunningDevelopments) {
    if (Contains(GetProduceProgressFromTag(tag, false), GetCurrentProduceRule())) {
      return SendMessageToUI(UI_DEVELOP_PRODUCE_STATUS_CHANGED);
    }
  }
}

void ReportCompletion() {
  const ProduceRule rule = GetCurrentProduceRule();
  param::CurrentLine.Set(rule);
  // Both must hold: in a batch, a rule without tag 1405 still gets the full announcement. The
  // return also skips hiding the wait box.
  if (InBatch() && Carries(rule, {kBatchRules})) {
    return SendMessageToUI(UI_PRODUCE_LINE_COMPLETED_IN_BATCH);
  }
  AnnounceCompletion();
  SendMessageToUI(UI_HIDE_WAIT_BOX);
  if (Carries(rule, {kRulesWithOwnNotice})) SendMessageToUI(UI_PRODUCE_TAG_25226004_COMPLETED);
}

void ReportWorkStarted() {
  const ProduceRule rule = GetCurrentProduceRule();
  // Left before CurrentLine is set, so other rules do not disturb the box.
  if (!IsWorkRule(rule)) return;
  param::CurrentLine.Set(rule);
  SendMessageToUI(UI_WORK_RULE_STARTED);
  SendMessageToUI(UI_WORK_RULE_STARTED_LINE);
}

void ReportFailedWork() { relay::ToastWithErrorCode("WorkInfo030", "===="); }

void ReportNoFreeLine() {
  param::Craft.Set(GetCurProduceLineNotEnoughWantFinishProduceLine());
  param::NeedLine_ID.Set(GetCurProduceLineNotEnoughProduceLine());
  SendMessageToUI(UI_PRODUCE_LINE_NOT_ENOUGH);
}

}  // namespace sortie::city
