/*
 * Loads crafts and their trends, and works out what a craft offers at its present and next level.
 * The row keeps fixed data beside the player's level, exp and trend, so most answers are a lookup
 * by level. GetCraftMaxLv sets the limit that both the experience query and the upgrade rule query
 * obey, and the time left for an upgrade is found by passing that rule on to the production
 * queries.
 */
#include "host/crafts.h"

#include "headless/game/reading.h"
#include "host/production.h"

namespace sortie::headless {

void ReadFrom(Input input, CraftRow& row) {
  input.Read("name", row.name);
  input.Read("icon", row.icon);
  input.Read("description", row.description);
  input.Read("max_level", row.max_level);
  input.Read("upgrades", row.upgrades);
  input.Read("rules", row.rules);
  input.Read("stores", row.stores);
  input.Read("unlocks", row.unlocks);
  input.Read("level_exp", row.level_exp);
  input.Read("properties", row.properties);
  input.Read("level", row.level);
  input.Read("exp", row.exp);
  input.Read("trend", row.trend);
}

namespace {

const WorldSection kCrafts("crafts", ReadRows<&Game::crafts>);
const WorldSection kCraftTrends("craft_trends", ReadRows<&Game::craft_trends>);

}  // namespace

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

std::string GetCraftName(Craft craft) { return TheGame().crafts[craft].name; }
std::string GetCraftIcon(Craft craft) { return TheGame().crafts[craft].icon; }
std::string GetCraftBuildingDescribe(Craft craft) { return TheGame().crafts[craft].description; }
IdList GetRoleCraftTags(Craft craft, const IdList& filter) {
  return TheGame().crafts.TagsOf(craft, filter);
}
IdList GetRoleCraftFromTag(Tag tag) { return TheGame().crafts.WithTag(tag); }

Id GetCraftLv(Craft craft) { return TheGame().crafts[craft].level; }
double GetCraftExp(Craft craft) { return TheGame().crafts[craft].exp; }
Id GetCraftTrend(Craft craft) { return TheGame().crafts[craft].trend; }
IdList GetCraftTrendTags(Id trend, const IdList& filter) {
  return TheGame().craft_trends.TagsOf(trend, filter);
}

Id GetCraftMaxLv(Craft craft) {
  const CraftRow& row = TheGame().crafts[craft];
  // Without an explicit maximum, the number of upgrades sets it, but never below the level already
  // reached: 3 upgrades at level 1 give 3, while 3 upgrades at level 5 give 5.
  return row.max_level != 0 ? row.max_level : std::max(GetArraySize(row.upgrades), row.level);
}

double GetCraftMaxExp(Craft craft) {
  const CraftRow& row = TheGame().crafts[craft];
  // At the maximum there is no further level to earn, so the answer is 0 even if level_exp has a
  // value there.
  return row.level >= GetCraftMaxLv(craft) ? 0 : row.level_exp.At(row.level);
}

IdList GetCraftBuildingLvUpProduceRuleEx(Craft craft, Id level) {
  // The list starts with the rule from level 0 but getValue counts from 1, hence the shift: level
  // 2 takes the third rule.
  const ProduceRule rule = getValue(TheGame().crafts[craft].upgrades, level + 1);
  return rule != 0 && level < GetCraftMaxLv(craft) ? IdList{rule} : IdList{};
}

double GetBuildingLeftLvUpTime(Craft craft) {
  const ProduceRule upgrade = First(GetCraftBuildingLvUpProduceRuleEx(craft, GetCraftLv(craft)));
  // The time left can be negative once the moment has passed; callers get 0 instead.
  return std::max(GetProduceRuleLeftTime(upgrade), 0.0);
}

IdList GetCraftEffectingProduceRuleList(Craft craft, Id from_level, Id to_level) {
  return TheGame().crafts[craft].rules.Between(from_level, to_level);
}

IdList GetCraftTotoalEffectedProduceRuleList(Craft craft) {
  // A craft at level 0 is treated as level 1 here, so the range does not shrink to 0 to 0.
  return GetCraftEffectingProduceRuleList(craft, 0, std::max<Id>(GetCraftLv(craft), 1));
}

IdList GetCraftBuildingToStorkFund(Craft craft) {
  return TheGame().crafts[craft].stores.At(GetCraftLv(craft));
}
IdList GetCraftbuildingLvupUnlockFund(Craft craft) {
  return TheGame().crafts[craft].stores.At(GetCraftLv(craft) + 1);
}

double GetPropertyValueByCraft(Id property, Craft craft, Id level) {
  return Lookup(TheGame().crafts[craft].properties, property).At(level);
}

IdList GetCraftsCanChangeProperty(Id property) {
  return TheGame().crafts.Where(
      [property](const CraftRow& row) { return row.properties.contains(property); });
}

std::vector<UnlockBuildingInfo> GetCraftbuildingLvupUnlockBuildingInfo(Craft craft) {
  const CraftRow& row = TheGame().crafts[craft];
  const IdList open_already = row.unlocks.At(row.level);
  std::vector<UnlockBuildingInfo> infos;
  for (const Craft building : row.unlocks.At(row.level + 1)) {
    // A building is new if the present level does not list it. With {4} at the present level and
    // {4, 6} at the next, 4 is reported as not new and 6 as new.
    infos.push_back({building, !Contains(open_already, building)});
  }
  return infos;
}

Craft GetBuildingIdFromUnlockBuildingInfo(const UnlockBuildingInfo& info) { return info.building; }
bool GetNewFromUnlockBuildingInfo(const UnlockBuildingInfo& info) { return info.is_new; }

}  // namespace sortie::host
