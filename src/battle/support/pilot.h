// What the figures of the support pilots have in common.
#pragma once

#include "host/types.h"

namespace sortie::battle::support {

// Lends its portrait and its voice to every support unit.
inline constexpr Model kStockPilot = 11316;

// Armature actions.
inline constexpr int kPilotFlies = 14;
inline constexpr int kPilotAttacks = 15;

}  // namespace sortie::battle::support
