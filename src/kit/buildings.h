// Where a building stands in its growth, and what it has ready to be gathered.
#pragma once

#include "host/crafts.h"
#include "host/funds.h"
#include "host/production.h"

namespace sortie {

inline constexpr Style kBaseMapStyle = 358001;
inline constexpr Craft kHarbour = 18505;
inline constexpr Craft kWorkBuilding = 18506;

bool DemandsMet(ProduceRule rule);
bool CraftLevelsMet(ProduceRule rule);
inline bool RuleHasTag(ProduceRule rule, Tag tag) {
  return !GetProduceRuleTags(rule, {tag}).empty();
}

bool AtTopLevel(Craft building);
// Of both lists only the first rule counts. The current rules are the level-up rules, or at the top
// level those that the building provides.
IdList LevelUpRules(Craft building);
IdList CurrentRules(Craft building);
// Its first level could be started now, the price aside.
bool CanBeBuilt(Craft building);

bool IsGathered(Fund fund);
// Those of `funds` that the building produces for the player to collect.
IdList ProducedFunds(Craft building, IdList funds);

enum class GatherState { kCollectable, kFull, kEmpty };
GatherState GatherStateOf(const IdList& funds);

}  // namespace sortie
