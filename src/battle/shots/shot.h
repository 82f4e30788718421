// One shot at one target, as every scene of the shot library sees it.
#pragma once

#include "battle/playback.h"
#include "kit/node.h"

namespace sortie::battle::shots {

// From the turn `ONE_SCREEN_ROUND` on, many duels stay on one screen and leave some steps out.
enum class Turns { kAll, kEarly, kNone };

struct Shot {
  Unit attacker = kNoUnit;
  Unit target = kNoUnit;
  Side side;
  // A hit, or one of the three kinds of miss.
  HitResult result = kHit;
  bool ricochets = false;
  bool blocked = false;
  // It is aimed at a further target of an area attack.
  bool follows_up = false;
  bool at_aircraft = false;
  bool early_turn = false;
  // The frame list of the weapon's muzzle flash.
  Text fire_frame;
  IdList skill_tags;
  // Whether the scenes write their debug lines.
  bool traced = false;
  // Its flat shot and its ricochets make no sound.
  bool silent = false;

  double direction() const { return side.direction(); }
  bool In(Turns turns) const {
    return turns == Turns::kAll || (turns == Turns::kEarly && early_turn);
  }
  // The shell passes its target. One that falls short is timed like a hit.
  bool FliesPast() const { return result == kMiss || result == kClose; }

  // An x that lies `inset` inside the attacker's, or the target's, edge of the screen.
  double FromOwnEdge(double inset) const { return side.Pick(inset, ScreenWidth() - inset); }
  double FromFarEdge(double inset) const { return side.Pick(ScreenWidth() - inset, inset); }

  void Trace(Text line) const;
};

// Resets what the last shot left, hands the playback params on to every later message and reads
// the shot from them. A `log_title` makes the shot traced. A weapon without a muzzle flash leaves
// `Fire_Frame` as it is.
Shot BeginShot(Text fire_frame, Text log_title = "");
// The same for a weapon that knows no area attack, and leaves `AOE_HIT_RESULT` alone.
Shot BeginLoneShot(Text fire_frame, Text log_title = "");

// Debug lines that some weapons add.
void TraceEffectType(const Shot& shot);
void TraceUnits(const Shot& shot);

// Publishes an area attack's targets for the close-ups and the action's end.
void RecordAreaTargets();
// A follow-up takes no time of its own, and its hit outweighs an earlier target's miss.
void SettleFollowUp(const Shot& shot);
void TakeNoTime();

}  // namespace sortie::battle::shots
