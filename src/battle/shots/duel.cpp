/*
 * Stages the parts that duels share: the attacker steps forward, the view drifts, a shot crosses
 * the screen, and the defender's close-up takes the result. Each step counts from a moment the
 * caller passes in, and the flight and approach return the moment the next step builds on. Some
 * steps also leave values in shared message params, which requests carry along, so a param has to
 * be set before the cue that needs it.
 */
#include "battle/shots/duel.h"

#include "battle/figure.h"
#include "battle/unit_model.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::battle::shots {
namespace {

Millis AttackActionTime(Model model) {
  return GetArmatureActionTimeWithModelId(model, pose::kAttack);
}

}  // namespace

Millis CrossingTime() { return global::MISSILE_FLY_TIME.Number(); }

Millis StepForward(const Shot& shot, Millis start) {
  RemoveBackdrop(start);
  NameAttacker(shot);
  HighlightAttacker(shot, start);
  RememberTarget(shot);
  return start;
}

Millis Approach(const Shot& shot, Millis spoken, Turns drift) {
  param::move_time.Set(kApproachTime + 500);
  if (shot.In(drift)) DriftTowardAttacker(shot, spoken);
  // Works backwards so that the pose ends with the approach: a pose time of 1000 puts the entrance
  // at spoken + 1800. A pose time above 2800 would put it before the dialogue has ended.
  return spoken + kApproachTime - PoseTime(shot);
}

Millis PoseTime(const Shot& shot) {
  return AttackActionTime(BaseModel(shot.attacker)) + global::ROLL_EFFECT_TIME.Number();
}

void TracePose(const Shot& shot) {
  if (!shot.traced) return;
  const Model model = BaseModel(shot.attacker);
  shot.Trace(Concat("model===", model));
  shot.Trace(Concat("attack action===", AttackActionTime(model)));
}

Point2D Course::End(const Shot& shot, Point2D offset) const {
  // Only x is mirrored by the direction. With the default inset, a hit ends 200000 beyond the
  // target's edge, a passing shell 450000 beyond it, and a short one 550000 inside it.
  return {shot.FromFarEdge(end_inset) + shot.direction() * offset.x,
          LineHeight() - drop + offset.y};
}

Millis Course::FlightTime(const Shot& shot) const {
  // Asked first, so neither lag touches a passing shell. By default it arrives 200 later than a
  // hit.
  if (shot.FliesPast()) return CrossingTime() + 100;
  return CrossingTime() + (shot.result == kFar ? short_lag : hit_lag);
}

Millis Fly(const Shot& shot, const Node& shell, const Course& course) {
  Point2D offset;
  if (shot.FliesPast()) offset = course.passing_end;
  if (shot.result == kFar) offset = course.short_end;
  shell.Run({AccelerateTo(course.FlightTime(shot), course.End(shot, offset), 200)});
  // The arrival comes from the same course and start as the movement above, which keeps sound and
  // dust in step with the shell.
  return FlyUnseen(shot, shell.time(), course);
}

Millis FlyUnseen(const Shot& shot, Millis start, const Course& course) {
  const Millis arrival = start + course.FlightTime(shot);
  MarkRange(shot, arrival, course.End(shot, course.dust), 150);
  return arrival;
}

void RicochetInDuel(const Shot& shot, Millis time, Text spark) {
  Ricochet(shot, time, {ScreenWidth() / 2 + shot.direction() * 400000, MidHeight()}, spark, 1000);
}

void TurnToDefender(const Shot& shot, Millis time, Turns drift, Millis move_time) {
  NameDefender();
  param::move_time.Set(move_time);
  if (shot.In(drift)) DriftTowardTarget(shot, time);
}

void CloseDuel(const Shot& shot, Millis time, const DuelEnding& ending) {
  Cue(time + ending.close_up, FX_CLOSEUP_ENTER);
  SetHitMoment(time + ending.hit_moment);
  global::END_TIME.Set(time + ending.end_time);
  global::HIT_TIME.Set(ending.reaction);
  SetStepDuration(time + ending.step_duration);

  if (shot.blocked) {
    // The marker's place travels in X and Y, so both are set before its cue.
    param::X.Set(ScreenWidth() / 2 + shot.direction() * 375000);
    param::Y.Set(235000);
    Cue(time + ending.block_marker, FX_BLOCK_HIT_MARKER_AT_POINT);
  }
}

}  // namespace sortie::battle::shots
