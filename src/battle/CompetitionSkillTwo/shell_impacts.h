// The frame that every impact playback of this module runs in.
#pragma once

#include "battle/impact.h"
#include "host/texts.h"

namespace sortie::competition_skill_two {

// Has `play` lay the impact out in the battle's queue, unless the all-shot round passes it on.
template <class Play>
void WithImpact(Play play) {
  battle::QueueScope queue;
  CommonLog("Impact playback");
  if (battle::ForwardAllShotHit()) return queue.LeaveSelected();
  play(battle::Impact::Begin(), battle::CurrentEffectType());
}

// The burst on the unit's base, at the edge that faces the enemy.
void ShowBoardBurst(const battle::Impact& impact);
// That burst with its sound, or the silent sparks of a ricochet.
void ShowBoardImpact(const battle::Impact& impact);

// How a playback differs from the others, apart from its shell.
struct Manner {
  // The effect type "RICOCHET" bounces the base.
  bool knows_ricochet_type = false;
  // A salvo has one chance of a gift, and not one for each target.
  bool one_gift_chance = false;
  // The close-up drifts toward the shell before it is hit.
  bool run_up = false;
  double hops = 2;
};
void PlayShellImpact(battle::ImpactLook look, const Manner& manner = {});

}  // namespace sortie::competition_skill_two
