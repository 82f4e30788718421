// The beats with which a unit takes a hit, whichever playback draws the impact.
#pragma once

#include "battle/playback.h"
#include "host/actions.h"

namespace sortie::battle {

// The play data of a be-hit effect.
struct BeHit {
  Unit unit = kNoUnit;
  Id custom_type = 0;
  std::string frame_list;

  static BeHit FromPlayData();
  // The other types only shake the unit.
  bool IsImpact() const { return custom_type == 2; }
};

// In the all-shot round a hit is passed on and not shown. Says whether it was.
bool ForwardAllShotHit();
// Sets `Time_Hurt` and `target_role` for the messages that follow.
void NoteHit(Millis time, Unit unit);

// Up and down, from wherever the node stands.
ActionList Hops(double count);
void BounceBase(Millis time, Unit unit);
// Nothing moves the close-up back.
void KnockBackCloseUp(Millis time, Unit unit, double hops = 2);

struct DuelReaction {
  // An aircraft's figure also plays its hit action.
  bool hit_action = true;
  // The length of each of the two pushes that make its hair fly.
  Millis jolt = 150;
  // A seasonal gift may come with the skill's affixes.
  bool gift_chance = true;
};
void Flinch(Millis time, Unit unit, const DuelReaction& reaction = {});
// The flinch, the skill's affixes on the attacker's side, and the burst with which some skills
// announce themselves. Returns when the hit's own frame list would end.
Millis ReactInDuel(Millis time, const BeHit& hit, const DuelReaction& reaction);

void UpdateDuelHpBars(Millis time, Unit unit);

}  // namespace sortie::battle
