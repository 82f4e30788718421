// What all duels share: the attacker's entrance, the flight across the screen and the ending.
#pragma once

#include "battle/shots/cues.h"
#include "battle/shots/effects.h"

namespace sortie::battle::shots {

// From the end of the dialogue to the end of the attacker's attack pose.
inline constexpr Millis kApproachTime = 2800;

inline double MidHeight() { return ScreenHeight() / 2; }
// The height at which shells cross the screen.
inline double LineHeight() { return MidHeight() - 10000; }
// Where the defender stands.
inline double TargetX(const Shot& shot) { return shot.FromFarEdge(400000); }
// How long a shell takes to cross the screen.
Millis CrossingTime();

// Clears the board and lights the attacker up. Returns the duel's start.
Millis StepForward(const Shot& shot, Millis start = HitMoment());
// Starts the view's drift at the end of the dialogue. Returns when the attacker's close-up must
// enter for its attack pose to end with the approach.
Millis Approach(const Shot& shot, Millis spoken, Turns drift);
// From the close-up's entrance to the end of its attack pose.
Millis PoseTime(const Shot& shot);
void TracePose(const Shot& shot);

// Where a shell's flight ends. The x of the offsets counts toward the target.
struct Course {
  // A hit ends this far inside the target's edge, and this far below the line of flight.
  double end_inset = -200000;
  double drop = 0;
  // From that point.
  Point2D passing_end = {250000, 0};
  Point2D short_end = {-750000, 0};
  Point2D dust = {-650000, 180000};
  // Added to the crossing time, for a hit and for a shell that falls short.
  Millis hit_lag = -100;
  Millis short_lag = -100;

  Point2D End(const Shot& shot, Point2D offset = {}) const;
  Millis FlightTime(const Shot& shot) const;
};
// Flies the node, from its own moment, as the shot's result has it. Returns the arrival.
Millis Fly(const Shot& shot, const Node& shell, const Course& course);
// The same times, sounds and dust, without a shell.
Millis FlyUnseen(const Shot& shot, Millis start, const Course& course = {});
// The spark starts in front of the defender.
void RicochetInDuel(const Shot& shot, Millis time, Text spark);

// The last moments of a duel, all counted from one moment of it.
struct DuelEnding {
  Millis close_up;
  Millis hit_moment;
  Millis end_time;
  Millis step_duration;
  Millis block_marker;
  // `HIT_TIME`, which counts from the hit moment.
  Millis reaction = 2800;
};
// Names the defender for the cues to come, and drifts toward it.
void TurnToDefender(const Shot& shot, Millis time, Turns drift, Millis move_time = 2000);
// Brings in the defender's close-up and hands the shot's times to the battle.
void CloseDuel(const Shot& shot, Millis time, const DuelEnding& ending);

}  // namespace sortie::battle::shots
