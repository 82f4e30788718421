/*
 * Loads the world's rules, accelerators and cooldowns into tables and answers the host's questions
 * about them. ReadRows finds or adds a row by id, reads its tags and passes it to the matching
 * ReadFrom here. The host functions then look rows up in TheGame(), where an unknown id reads as a
 * row of defaults. Lists of demands, costs and awards go through Select, which filters them by
 * kind and can drop the entries that are met. Runs and cooldowns store the moment they end, and
 * the seconds left are worked out at each call.
 */
#include "host/production.h"

#include <cmath>

#include "headless/commands/production.h"
#include "headless/game/reading.h"

namespace sortie::headless {

void ReadFrom(Input input, RuleRow& row) {
  input.Read("demands", row.demands);
  input.Read("costs", row.costs);
  input.Read("awards", row.awards);
  input.Read("seconds", row.seconds);
  input.Read("accelerators", row.accelerators);
  input.Read("offered_by", row.offered_by);
  input.Read("achievement", row.achievement);
  input.Read("name", row.name);
  input.Read("description", row.description);
  input.Read("icon", row.icon);
  input.Read("scale_type", row.scale_type);
  input.Read("fetched", row.fetched);
  if (const auto left = input.Find("left")) {
    row.runs = {
        {input.Get<Id>("line", 1), SecondsFromNow(left->Number()), input.Get("count", 1.0)}};
    WatchRuns(row.id);
  }
  // Read after "left", so idle wins when a row gives both.
  if (input.Get("idle", false)) row.runs.clear();
}

void ReadFrom(Input input, AcceleratorRow& row) {
  input.Read("fund", row.fund);
  input.Read("seconds_per_unit", row.seconds_per_unit);
  input.Read("longest", row.longest);
  // UnitsFor divides by this value. The test is on the merged row, so it also covers a value kept
  // from an earlier reading.
  if (row.seconds_per_unit <= 0) input.Fail("seconds_per_unit must be above 0");
}

void ReadFrom(Input input, CooldownRow& row) {
  input.Read("seconds", row.seconds);
  if (const auto left = input.Find("left")) row.ends_at = SecondsFromNow(left->Number());
}

namespace {

const WorldSection kRules("rules", ReadRows<&Game::rules>);
const WorldSection kAccelerators("accelerators", ReadRows<&Game::accelerators>);
const WorldSection kCooldowns("cooldowns", ReadRows<&Game::cooldowns>);

}  // namespace

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

namespace {

// A started unit counts in full: at 60 seconds a unit, 60 seconds take 1 unit and 61 take 2.
// Negative time counts as 0.
double UnitsFor(double seconds, const AcceleratorRow& price) {
  return std::ceil(std::max(seconds, 0.0) / price.seconds_per_unit);
}

}  // namespace

IdList GetProduceRuleTags(ProduceRule rule, const IdList& filter) {
  return TheGame().rules.TagsOf(rule, filter);
}
IdList GetProduceRuleFromTag(Tag tag) { return TheGame().rules.WithTag(tag); }

// With finished_too, a rule stays while it has any run, even one past its end. Otherwise its first
// run must still have time left. WithTag returns a copy, so erasing here does not touch the
// table's index.
IdList GetProduceProgressFromTag(Tag tag, bool finished_too) {
  IdList rules = GetProduceRuleFromTag(tag);
  std::erase_if(rules, [finished_too](ProduceRule rule) {
    return finished_too ? TheGame().rules[rule].runs.empty() : GetProduceRuleLeftTime(rule) <= 0;
  });
  return rules;
}

ResourceList GetProduceLineDemand(ProduceRule rule, ResourceKind kind, bool unmet_only) {
  return Select(TheGame().rules[rule].demands, kind, unmet_only);
}

ResourceList GetProduceLineConsume(ProduceRule rule, ResourceKind kind, bool unmet_only) {
  return Select(TheGame().rules[rule].costs, kind, unmet_only);
}

ResourceList GetProduceLineAward(ProduceRule rule, ResourceKind kind) {
  return Select(TheGame().rules[rule].awards, kind, kMetOrNot);
}

// The slowest cooldown among the costs decides: with 30 and 90 seconds left the result is 90. It
// is 0 when no cost is a cooldown.
double GetProduceLineCooldown(ProduceRule rule) {
  double longest = 0;
  for (const ResourceStruct& cost : GetProduceLineConsume(rule, kCooldownKind, kMetOrNot)) {
    longest = std::max(longest, GetCoolDownLeftTime(cost.subject));
  }
  return longest;
}

IdList GetProduceDependedCraft(Craft craft) {
  const CraftRow& row = TheGame().crafts[craft];
  IdList rules = row.upgrades;
  std::ranges::copy(row.rules.All(), std::back_inserter(rules));
  return rules;
}

IdList GetProduceDependedCooldownGroup(Cooldown group) {
  return TheGame().rules.Where(
      [group](const RuleRow& row) { return Contains(row.offered_by, group); });
}

double GetProduceRuleTotalTime(ProduceRule rule) { return TheGame().rules[rule].seconds; }

// Goes by the first run alone; an idle rule has 0.
double GetProduceRuleLeftTime(ProduceRule rule) {
  const auto& runs = TheGame().rules[rule].runs;
  return runs.empty() ? 0 : SecondsUntil(runs.front().ends_at);
}

IdList GetProduceLineBeingOccupyByRule(ProduceRule rule) {
  IdList lines;
  for (const ProduceRun& run : TheGame().rules[rule].runs) lines.push_back(run.line);
  return lines;
}

double GetProduceRuleExecuteMultiplyCount(ProduceRule rule, ProductLine line) {
  const auto& runs = TheGame().rules[rule].runs;
  const auto run = std::ranges::find(runs, line, &ProduceRun::line);
  return run == runs.end() ? 0 : run->count;
}

IdList GetProduceAccelerateRules(ProduceRule rule) { return TheGame().rules[rule].accelerators; }

ResourceList GetTimeAccelerateRuleConsume(AccelerateRule rule, double seconds, ResourceKind kind,
                                          bool unmet_only) {
  const AcceleratorRow& price = TheGame().accelerators[rule];
  // The lookup gives an unknown id a blank row, so Has must tell it apart. Neither an unknown
  // accelerator nor a time above the longest has a price.
  if (!TheGame().accelerators.Has(rule) || seconds > price.longest) return {};
  // The price is wrapped as a one-entry list so that Select can treat it like any cost: with
  // unmet_only it vanishes once the fund covers it.
  return Select({{kFundKind, price.fund, UnitsFor(seconds, price)}}, kind, unmet_only);
}

// Uses the default AcceleratorRow, whatever accelerators the world defines.
double GetTimeAccelerateRuleValue(double seconds) { return UnitsFor(seconds, AcceleratorRow{}); }

IdList ListAchievemtProduceRules(Text kind, bool fetched_too) {
  return TheGame().rules.Where(
      [=](const RuleRow& row) { return row.achievement == kind && (fetched_too || !row.fetched); });
}

bool CheckAchievemtProduceFetched(ProduceRule rule) { return TheGame().rules[rule].fetched; }
std::string GetAchievemtProduceName(ProduceRule rule) { return TheGame().rules[rule].name; }
std::string GetAchievemtProduceDesc(ProduceRule rule) { return TheGame().rules[rule].description; }
std::string GetAchievemtProduceIcon(ProduceRule rule) { return TheGame().rules[rule].icon; }
Id GetAchievemtProgressScaleType(ProduceRule rule) { return TheGame().rules[rule].scale_type; }

IdList GetCooldownFromTag(Tag tag, bool running_only) {
  IdList groups = TheGame().cooldowns.WithTag(tag);
  if (running_only)
    std::erase_if(groups, [](Cooldown group) { return GetCoolDownLeftTime(group) <= 0; });
  return groups;
}

IdList GetCooldownTags(Cooldown group, const IdList& filter) {
  return TheGame().cooldowns.TagsOf(group, filter);
}

double GetCoolDownLeftTime(Cooldown group) {
  return std::max(0.0, SecondsUntil(TheGame().cooldowns[group].ends_at));
}

}  // namespace sortie::host
