// The seasonal event, whose gifts drop during stage battles.
#pragma once

#include "host/production.h"

namespace sortie::battle {

// Property tags of the event's produce rules: all of them, and those that give each kind of gift.
inline constexpr Tag kSeasonalRuleTag = 742;
inline constexpr Tag kThrownGiftTag = 743;
inline constexpr Tag kFallingGiftTag = 744;
inline constexpr Tag kPlaneGiftTag = 745;

// A stage battle that is neither a simulation nor a replay.
bool BattleCanDropGifts();
bool SeasonalEventIsOpen();
// The event's rules that have no unmet demand, in table order.
IdList OpenSeasonalRules();
bool RuleHasTag(ProduceRule rule, Tag tag);

}  // namespace sortie::battle
