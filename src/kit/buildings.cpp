/*
 * Works out from a building's level and its produce rules whether it can be built, which rules
 * apply to it now, and which funds it yields. Rule checks ask for the unmet demands and pass when
 * that list is empty.
 */
#include "kit/buildings.h"

#include "host/funds.h"

namespace sortie {

bool DemandsMet(ProduceRule rule) {
  return GetProduceLineDemand(rule, kAnyKind, kUnmetOnly).empty();
}

bool CraftLevelsMet(ProduceRule rule) {
  return GetProduceLineDemand(rule, kCraftKind, kUnmetOnly).empty();
}

bool AtTopLevel(Craft building) { return GetCraftLv(building) >= GetCraftMaxLv(building); }

IdList LevelUpRules(Craft building) {
  return GetCraftBuildingLvUpProduceRuleEx(building, GetCraftLv(building));
}

// Below the top level these are the rules for levelling up; at the top, those in effect at that
// level.
IdList CurrentRules(Craft building) {
  if (!AtTopLevel(building)) return LevelUpRules(building);
  const Id level = GetCraftLv(building);
  return GetCraftEffectingProduceRuleList(building, level, level);
}

bool CanBeBuilt(Craft building) {
  if (GetCraftLv(building) != 0) return false;
  const IdList rules = LevelUpRules(building);
  // Only the first rule is consulted, and the empty check must precede `front()`.
  return !rules.empty() && DemandsMet(rules.front()) && GetProduceRuleLeftTime(rules.front()) == 0;
}

bool IsGathered(Fund fund) {
  const Id type = GetFundType(fund);
  return type != kStoreOnlyType && type != kHiddenType;
}

// The list is taken by value, so the caller's own copy keeps its entries.
IdList ProducedFunds(Craft building, IdList funds) {
  std::erase_if(funds, [building](Fund fund) {
    return !IsGathered(fund) ||
           GetPropertyValueByCraft(GetFundSpeedProperty(fund), building, GetCraftLv(building)) <= 0;
  });
  return funds;
}

GatherState GatherStateOf(const IdList& funds) {
  // Tested first, so one fund returned here is enough for kCollectable. For kFull the second check
  // must return as many funds as were given.
  if (!CheckGatherCapableResource(funds, true, true).empty()) return GatherState::kCollectable;
  const bool full = CheckGatherCapableResource(funds, true, false).size() == funds.size();
  return full ? GatherState::kFull : GatherState::kEmpty;
}

}  // namespace sortie
