// Produce rules (upgrades, goods, refreshes, achievements, exchanges), the lines that they run on,
// and cooldowns. Spans are whole seconds.
#pragma once

#include "host/resources.h"

namespace sortie::host {

using ProductLine = Id;
using AccelerateRule = Id;

IdList GetProduceRuleTags(ProduceRule rule, const IdList& filter = {});
IdList GetProduceRuleFromTag(Tag tag);
// The rules of the tag that stand on a product line.
IdList GetProduceProgressFromTag(Tag tag, bool finished_too);

ResourceList GetProduceLineDemand(ProduceRule rule, ResourceKind kind, bool unmet_only);
// A cooldown among the costs is unmet while it runs.
ResourceList GetProduceLineConsume(ProduceRule rule, ResourceKind kind, bool unmet_only);
ResourceList GetProduceLineAward(ProduceRule rule, ResourceKind kind);
// The seconds until the cooldowns that the rule uses are over.
double GetProduceLineCooldown(ProduceRule rule);
// The rules that run in the craft, and those that the running cooldown group puts on offer.
IdList GetProduceDependedCraft(Craft craft);
IdList GetProduceDependedCooldownGroup(Cooldown group);

// The length of one run.
double GetProduceRuleTotalTime(ProduceRule rule);
// Above 0 while the rule runs; 0 when it is idle, 0 or less once its run has ended.
double GetProduceRuleLeftTime(ProduceRule rule);
IdList GetProduceLineBeingOccupyByRule(ProduceRule rule);
// How many runs were started at once on that line.
double GetProduceRuleExecuteMultiplyCount(ProduceRule rule, ProductLine line);

IdList GetProduceAccelerateRules(ProduceRule rule);
// The cost of skipping that time; empty when the accelerate rule does not apply.
ResourceList GetTimeAccelerateRuleConsume(AccelerateRule rule, double seconds, ResourceKind kind,
                                          bool unmet_only);
// The diamonds that skip that time.
double GetTimeAccelerateRuleValue(double seconds);

// The achievements of a kind ("AWARD", "INVISIBLE" ...), with or without those already fetched.
IdList ListAchievemtProduceRules(Text kind, bool fetched_too);
// Whether the award has been taken.
bool CheckAchievemtProduceFetched(ProduceRule rule);
std::string GetAchievemtProduceName(ProduceRule rule);
std::string GetAchievemtProduceDesc(ProduceRule rule);
std::string GetAchievemtProduceIcon(ProduceRule rule);
Id GetAchievemtProgressScaleType(ProduceRule rule);

IdList GetCooldownFromTag(Tag tag, bool running_only);
IdList GetCooldownTags(Cooldown group, const IdList& filter = {});
// Above 0 while it runs.
double GetCoolDownLeftTime(Cooldown group);

}  // namespace sortie::host
