/*
 * Runs produce rules from start to end, building upgrades among them. StartRule checks an order,
 * charges it, and either completes it at once or stores a run and sets a timer. The timer or a
 * rush leads to TimeIsUp, which completes the run or leaves it on its line until Hold releases it.
 * Complete frees the line, grants the awards and, after an upgrade, tries the waiting rules again.
 * The host commands at the end are thin entries to these functions.
 */
#include "headless/commands/production.h"

#include "headless/clock.h"
#include "headless/commands/answers.h"
#include "headless/commands/battles.h"
#include "headless/commands/ledger.h"
#include "headless/host.h"
#include "host/city_commands.h"
#include "host/crafts.h"
#include "host/funds.h"
#include "protocol/game_ids.h"
#include "protocol/ui_messages.h"

namespace sortie::headless {
namespace {

constexpr Tag kFeedingTag = 4713;

const RuleRow& RuleOf(ProduceRule rule) { return TheGame().rules[rule]; }

// Null for an unknown rule or when no run matches; kAnyLine takes the first run. The pointer leads
// into the rule's list of runs, so adding or erasing runs can invalidate it.
ProduceRun* FindRun(ProduceRule rule, ProductLine line) {
  if (!TheGame().rules.Has(rule)) return nullptr;
  for (ProduceRun& run : TheGame().rules.Edit(rule).runs) {
    if (line == kAnyLine || run.line == line) return &run;
  }
  return nullptr;
}

void FreeLine(ProduceRule rule, ProductLine line) {
  std::erase_if(TheGame().rules.Edit(rule).runs,
                [line](const ProduceRun& run) { return run.line == line; });
}

// Callers take 0 to mean that the rule is no building's upgrade.
Craft BuildingUpgradedBy(ProduceRule rule) {
  return First(
      TheGame().crafts.Where([rule](const CraftRow& row) { return Contains(row.upgrades, rule); }));
}

// Nothing selected is also 0, so without the first test a rule that upgrades no building would
// count as selected.
bool IsSelected(Craft building) { return building != 0 && building == Service<City>().selected; }

void ReportOnRule(EventKind kind, ProduceRule rule, ProductLine line) {
  Report({kind}, {{"rule", rule}, {"lines", IdList{line}}});
}

void ReportLaunch(ProduceRule rule, Text error) {
  const IdList& tags = RuleOf(rule).tags;
  ReportOutcome(EventKind::kProduceLineLaunchResult, tags, error.empty(),
                {{"rule", rule}, {"error", error}});
  // The harbour waits for its refresh, and no relay would end that wait.
  if (!error.empty() && Contains(tags, kRefreshTag)) Announce(Select(UI_HIDE_WAIT_BOX));
}

// Developments and work stay on their line, finished, until the player lets them go.
bool WaitsToBeCollected(ProduceRule rule) {
  return std::ranges::any_of(RuleOf(rule).tags, [](Tag tag) {
    return tag == 3301 || tag == 3305 || !GetFormationTypeFromTag(tag).empty();
  });
}

// The building whose upgrade keeps the rule from a line; 0 when a line is free.
Craft Obstacle(ProduceRule rule) {
  // A rule that takes no time needs no line, and one that is already running is not held up again.
  if (RuleOf(rule).seconds <= 0 || FindRun(rule, kAnyLine)) return 0;
  const IdList busy = TheGame().crafts.Where(
      [](const CraftRow& row) { return GetBuildingLeftLvUpTime(row.id) > 0; });
  // Upgrades compete only for builders: with two builders, one busy building lets the upgrade
  // start, while two make the first of them the obstacle.
  if (BuildingUpgradedBy(rule) != 0)
    return GetArraySize(busy) >= Service<City>().builders ? First(busy) : 0;
  // Any other rule is kept back only by a busy building that has an effect on it.
  for (const Craft building : busy) {
    if (Contains(GetCraftTotoalEffectedProduceRuleList(building), rule)) return building;
  }
  return 0;
}

Text Objection(const Order& order) {
  const Craft building = BuildingUpgradedBy(order.rule);
  if (!TheGame().rules.Has(order.rule)) return "error_no_such_rule";
  if (order.times < 1) return "error_bad_amount";
  if (RuleOf(order.rule).fetched) return "error_already_fetched";
  if (FindRun(order.rule, building != 0 ? kAnyLine : order.line)) return "error_already_running";
  // Only the upgrade from the building's present level may start.
  if (building != 0 && UpgradeOf(building) != order.rule) return "error_wrong_level";
  return "";
}

void StartWhenFree(ProduceRule rule) {
  if (Obstacle(rule) == 0) return StartRule({rule});
  // Complete tries the list again after each upgrade; a rule that is still blocked comes back
  // here.
  Service<City>().waiting.push_back(rule);
}

void RaiseBuilding(Craft building) {
  // Raised before the reports, so that whoever handles them finds the new level.
  ++TheGame().crafts.Edit(building).level;
  Report({EventKind::kCraftUpdate, {building}});
  if (IsSelected(building)) Report({EventKind::kSelectedBuildingLvupEnd});
}

// The run is taken by value because callers pass one from the rule's own list, and FreeLine erases
// it there.
void Complete(ProduceRule rule, ProduceRun run) {
  FreeLine(rule, run.line);
  RuleRow& row = TheGame().rules.Edit(rule);
  // A rule with an achievement can be completed once; from then on Objection refuses it.
  row.fetched = !row.achievement.empty();
  // A run ordered three times with an award of 50 grants 150.
  const ResourceList awards = Multiplied(row.awards, run.count);
  Grant(awards);
  const Craft building = BuildingUpgradedBy(rule);
  if (building != 0) RaiseBuilding(building);

  ReportOnRule(EventKind::kProduceLineStatusChanged, rule, run.line);
  ReportOnRule(EventKind::kProduceLineCompleted, rule, run.line);
  if (Contains(row.tags, kFeedingTag)) {
    // Set before the announcement, so the spoils are in place when the screen is called up.
    Service<Spoils>() = {.awards = awards};
    Announce(Select(UI_FEEDING_RESULT), {{"CurrentLine", rule}});
  }
  // The list is emptied before its rules are tried, since StartWhenFree may append to it during
  // the loop.
  if (building != 0)
    std::ranges::for_each(std::exchange(Service<City>().waiting, {}), StartWhenFree);
}

void TimeIsUp(ProduceRule rule, const ProduceRun& run) {
  // A choice made through Hold overrides the rule's default. A run that is kept stays on its line,
  // and only its status is reported.
  if (!run.held.value_or(WaitsToBeCollected(rule))) return Complete(rule, run);
  ReportOnRule(EventKind::kProduceLineStatusChanged, rule, run.line);
}

// An upgrade of hours must not keep a run of the host from ending.
void Watch(ProduceRule rule, const ProduceRun& watched) {
  // The run is looked up again by line and end time, because it may have been cancelled, rushed or
  // replaced by then. In those cases the timer does nothing.
  const auto end = [rule, line = watched.line, ends_at = watched.ends_at] {
    const ProduceRun* run = FindRun(rule, line);
    if (run && run->ends_at == ends_at) TimeIsUp(rule, *run);
  };
  Clock& clock = Service<Clock>();
  // A run whose time is already up gets no timer and stays on its line.
  if (watched.ends_at > clock.Now())
    clock.After(watched.ends_at - clock.Now(), Clock::kMessage, end, Clock::kBackground);
}

template <class Price>
void Rush(ProduceRule rule, ProductLine line, Price price_of) {
  ProduceRun* run = FindRun(rule, line);
  const double left = run ? SecondsUntil(run->ends_at) : 0;
  // Nothing is charged when there is no run or its time is already up.
  if (left <= 0) return;
  const ResourceList price = price_of(left);
  // An empty price means that no offer applies, not that the rush is free.
  if (price.empty() || !Charge({}, price).empty()) return;
  // The new end time also keeps the old timer from matching this run.
  run->ends_at = SecondsFromNow(0);
  TimeIsUp(rule, *run);
}

// Releasing a finished run completes it at once. Releasing one that still has time left makes it
// complete by itself later, even if its rule normally waits to be collected.
void Hold(ProduceRule rule, ProductLine line, bool hold) {
  ProduceRun* run = FindRun(rule, line);
  if (!run) return;
  run->held = hold;
  if (!hold && SecondsUntil(run->ends_at) <= 0) Complete(rule, *run);
}

// Starts the rule if the building offers the rule at its present level.
void StartIn(Craft building, ProduceRule rule) {
  const Id level = GetCraftLv(building);
  if (UpgradeOf(building) == rule ||
      Contains(GetCraftEffectingProduceRuleList(building, level, level), rule)) {
    return StartRule({rule});
  }
  ReportLaunch(rule, "error_wrong_building");
}

}  // namespace

ProduceRule UpgradeOf(Craft building) {
  return First(GetCraftBuildingLvUpProduceRuleEx(building, GetCraftLv(building)));
}

void StartRule(const Order& order) {
  const ProduceRule rule = order.rule;
  // Objection and Obstacle both come before Charge, so nothing is paid for a rule that cannot
  // start.
  if (const Text error = Objection(order); !error.empty()) return ReportLaunch(rule, error);
  if (const Craft building = Obstacle(rule)) {
    return Report({EventKind::kProduceLineNotEnough}, {{"rule", rule}, {"building", building}});
  }

  // A copy, so that the inputs do not end up in the rule itself. They are multiplied too: a cost
  // of 10 and an input of 5, ordered three times, take 30 and 15.
  ResourceList costs = RuleOf(rule).costs;
  std::ranges::copy(order.inputs, std::back_inserter(costs));
  const Text error = Charge(RuleOf(rule).demands, Multiplied(costs, order.times));
  ReportLaunch(rule, error);
  if (!error.empty()) return;

  const ProduceRun run{std::max<ProductLine>(order.line, 1), SecondsFromNow(RuleOf(rule).seconds),
                       order.times};
  // Such a run is never stored, but goes straight to its awards.
  if (RuleOf(rule).seconds <= 0) return Complete(rule, run);
  TheGame().rules.Edit(rule).runs.push_back(run);
  Watch(rule, run);
  if (IsSelected(BuildingUpgradedBy(rule))) Report({EventKind::kSelectedBuildingBeginLvup});
  ReportOnRule(EventKind::kProduceLineStatusChanged, rule, run.line);
}

// What the rule cost is not given back.
void CancelRule(ProduceRule rule, ProductLine line) {
  const ProduceRun* run = FindRun(rule, line);
  if (!run) return;
  // The line is read from the run before FreeLine erases it.
  ReportOnRule(EventKind::kProduceLineStatusChanged, rule, run->line);
  FreeLine(rule, run->line);
  const Craft building = BuildingUpgradedBy(rule);
  // At level 0 the building was still being created, so the cancel ends its creation.
  if (building != 0 && GetCraftLv(building) == 0) Report({EventKind::kCancelCreateBuilding});
}

void RushRule(ProduceRule rule, ProductLine line) {
  Rush(rule, line, [](double left) {
    return ResourceList{{kFundKind, kDiamonds, GetTimeAccelerateRuleValue(left)}};
  });
}

void WatchRuns(ProduceRule rule) {
  for (const ProduceRun& run : RuleOf(rule).runs) Watch(rule, run);
}

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

void CreateProduceLine(ProduceRule rule) {
  Command(__func__, {rule}, [=] { StartRule({rule}); });
}

void CreateProduceLineFromCraft(ProduceRule rule, Craft building) {
  Command(__func__, {rule, building}, [=] { StartIn(building, rule); });
}

void CreateProduceOnLine(ProduceRule rule, ProductLine line) {
  Command(__func__, {rule, line}, [=] { StartRule({rule, line}); });
}

void CreateProduceWithMultiply(ProduceRule rule, Id times) {
  Command(__func__, {rule, times},
          [=] { StartRule({.rule = rule, .times = static_cast<double>(times)}); });
}

void pushAutoCreateProduceLine(ProduceRule rule) {
  Command(__func__, {rule}, [=] { StartWhenFree(rule); });
}

void pushAutoCreateProduceLineUpdate(ProduceRule rule) {
  Command(__func__, {rule}, [=] { StartWhenFree(rule); });
}

// In these tables an input that is bound by amount takes the fund of its own number.
ProduceInput BindInputByCountValue(Id input, double amount) { return {input, input, amount}; }
ProduceInput BindInputByFundConsume(Id input, Fund fund, double amount) {
  return {input, fund, amount};
}

void CreateProduceByOccupyInputs(ProduceRule rule, const std::vector<ProduceInput>& inputs,
                                 Id times) {
  Order order{.rule = rule, .times = static_cast<double>(times)};
  BoxList shown;
  for (const ProduceInput& input : inputs) {
    shown.push_back(BoxList{input.input, input.fund, input.amount});
    // Empty inputs still appear in the command's arguments but cost nothing.
    const bool left_empty = input.fund == 0 || input.fund == kNoFund;
    if (!left_empty) order.inputs.push_back({kFundKind, input.fund, input.amount});
  }
  Command(__func__, {rule, shown, times}, [order] { StartRule(order); });
}

void RemoveProduceRule(ProduceRule rule) {
  // Without a line, only the first run found is cancelled.
  Command(__func__, {rule}, [=] { CancelRule(rule); });
}

void RemoveProduceRuleByCraft(ProduceRule rule, Craft building) {
  // The building is passed to Command but does not narrow down which run is cancelled.
  Command(__func__, {rule, building}, [=] { CancelRule(rule); });
}

void RemoveProduceOnLine(ProduceRule rule, ProductLine line) {
  Command(__func__, {rule, line}, [=] { CancelRule(rule, line); });
}

void AccelerateProduceRule(ProduceRule rule) {
  Command(__func__, {rule}, [=] { RushRule(rule); });
}

void AccelerateCraftProduceLine(ProduceRule rule, Craft building) {
  Command(__func__, {rule, building}, [=] { RushRule(rule); });
}

void AccelerateProduceOnLine(ProduceRule rule, ProductLine line) {
  Command(__func__, {rule, line}, [=] { RushRule(rule, line); });
}

void AccelerateProduceByRule(ProduceRule rule, AccelerateRule accelerate_rule) {
  Command(__func__, {rule, accelerate_rule}, [=] {
    // An acceleration that the rule does not offer is ignored without a report.
    if (!Contains(GetProduceAccelerateRules(rule), accelerate_rule)) return;
    Rush(rule, kAnyLine, [=](double left) {
      return GetTimeAccelerateRuleConsume(accelerate_rule, left, kAnyKind, kMetOrNot);
    });
  });
}

void HoldProduceOnLine(ProduceRule rule, ProductLine line, bool hold) {
  Command(__func__, {rule, line, hold}, [=] { Hold(rule, line, hold); });
}

ProduceRule GetCurrentProduceRule() { return Fact("rule").Int(); }
IdList GetCurrentProduceLines() { return Fact("lines").Ids(); }
ProduceRule GetCurProduceLineNotEnoughProduceLine() { return Fact("rule").Int(); }
// The building that StartRule found in the way, as given by Obstacle.
Craft GetCurProduceLineNotEnoughWantFinishProduceLine() { return Fact("building").Int(); }

}  // namespace sortie::host
