// The hit scenes that an MO skill and a support strike have in common.
#pragma once

#include "battle/mo/strike_stage.h"

namespace sortie::battle::mo {

// A whole scene: shells dive on the target one after another, burst and shake the stage.
void PlayDivingShells(Unit target, Text hit_result, Id shells);

// Salvos of two blasts each, for the set of SetOpenSky.
struct Salvos {
  Id count;
  Millis start;
  // From a salvo's start.
  Millis first_blast;
  // Delays each salvo's second half, and the finish with it.
  Millis lag = 0;

  // Counted from 1.
  Millis StartOf(Id salvo) const { return start + 800 * static_cast<double>(salvo - 1); }
};
// Where the two blasts stand, with x as the stage counts it.
Point2D FirstBlastSpot();
Point2D SecondBlastSpot();
// The rest of a scene: the salvos, the finish or the dodge, and the stage's removal.
void PlaySalvos(StrikeStage& stage, const Salvos& salvos);

}  // namespace sortie::battle::mo
