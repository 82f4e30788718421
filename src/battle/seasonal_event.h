// The seasonal event, whose gifts drop during stage battles.
#pragma once

#include "host/production.h"
#include "protocol/gifts.h"

namespace sortie::battle {

// A stage battle that is neither a simulation nor a replay.
bool BattleCanDropGifts();
bool SeasonalEventIsOpen();
// The event's rules that have no unmet demand, in table order.
IdList OpenSeasonalRules();

}  // namespace sortie::battle
