// The shots that fly from one unit base to another.
#pragma once

#include "battle/shots/shot.h"

namespace sortie::battle::shots {

inline constexpr Text kBoardFlash = "paoji";

// A barrel comes out of the attacker's base, turns and fires. It starts at the step duration.
struct BoardShot {
  Text shell;
  // The picture that a ricochet throws off.
  Text spark;
  // How long the shell stays on a target that it has reached.
  Millis rest = 80;
  // How far the muzzle flash stands from the middle of the base, toward the other row.
  double flash_lift = 0;
  double barrel_scale = 100;
  // It has a feature shot's speed and step duration, not those that the battle has set.
  bool hurried = false;
};
void PlayBoardShot(const Shot& shot, const BoardShot& look);

// An aircraft's board shot, which another handler draws.
void HandOverToStrafing(const Shot& shot);

// The attacker speaks, its skill's cut-in plays, and a fast shell flies whatever the result. It
// starts at the hit moment.
struct FeatureShot {
  Text shell;
  Text spark;
  // An area attack has one prelude and fires at all its targets together.
  bool fires_together = false;
  // Whether the prelude's cues say whom, and which kind of cut-in, they are for.
  bool describes_prelude = true;
  bool writes_log = false;
  Text flash = kBoardFlash;
};
void PlayFeatureShot(const Shot& shot, const FeatureShot& look);

}  // namespace sortie::battle::shots
