// The beats with which a unit takes a hit, whichever playback draws the impact.
#pragma once

#include "battle/playback.h"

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

void BounceBase(Millis time, Unit unit);
// Nothing moves the close-up back.
void KnockBackCloseUp(Millis time, Unit unit);
// The figure winces and its hair flies; an aircraft's also plays its hit action.
void Flinch(Millis time, Unit unit, bool hit_action);
// The skill's affixes on the attacker's side. By chance a seasonal gift comes with them.
void ShowAffixStrip(Millis time, Side hit_side);

// Some skills announce themselves with a burst. Its frame time then replaces `perframe`.
inline constexpr Millis kBurstFrameTime = 160;
bool SkillHasBurst();
void ShowBurst(Millis time, Side hit_side);

void UpdateDuelHpBars(Millis time, Unit unit);

}  // namespace sortie::battle
