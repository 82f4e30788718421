// A hit result as the playbacks will show it.
#pragma once

#include "host/battle.h"

namespace sortie::competition {

struct Shot {
  // A further hit of the attacker that hit last in this turn.
  bool follow_up = false;
  // The target that a roll duel or feature shot shows.
  Unit main_role = kNoUnit;
  IdList targets;
  // The damage that decides whether the shot failed to penetrate.
  double block_test_damage = 0;
};

// Leaves the playback params of the current hit and books the model's attack implementation.
void BookShot(const Shot& shot);

// The `hit_result` of the current entry.
Text HitResultName();
bool HitLanded();

}  // namespace sortie::competition
