// Once the scouting rounds are over, the two sides close in through three phases.
#pragma once

#include "host/types.h"

namespace sortie::battle {

// The numbers count the phases from 1, as the fields' tables and the seasonal draw do.
enum class RoundPhase { kNone = 0, kShelling = 1, kApproach = 2, kMelee = 3 };

constexpr RoundPhase PhaseOfRound(Id round) {
  if (round == 5 || round == 6) return RoundPhase::kShelling;
  if (round == 7) return RoundPhase::kApproach;
  if (round == 8 || round == 9) return RoundPhase::kMelee;
  return RoundPhase::kNone;
}

constexpr Id PhaseNumber(RoundPhase phase) { return static_cast<Id>(phase); }

}  // namespace sortie::battle
