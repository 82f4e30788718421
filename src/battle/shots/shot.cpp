/*
 * Gathers what the message params say about a shot into one Shot, and keeps the globals that
 * outlast it. Starting a shot clears the skill type and hit time left in the globals and clones
 * the params before anything is read from them. The area result is shared between shots: the first
 * one fills it, and a follow-up that hits replaces it.
 */
#include "battle/shots/shot.h"

#include "battle/unit_model.h"
#include "host/skills.h"
#include "host/texts.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::battle::shots {
namespace {

HitResult ParseResult(Text result) {
  if (result == "Miss") return kMiss;
  if (result == "Close") return kClose;
  // Any other text, even none, counts as a hit.
  return result == "Far" ? kFar : kHit;
}

}  // namespace

void Shot::Trace(Text line) const {
  if (traced) CommonLog(line);
}

Shot BeginShot(Text fire_frame, Text log_title) {
  // A result that is already there is kept, so a later shot does not overwrite it merely by
  // starting.
  if (global::AOE_HIT_RESULT.String().empty()) global::AOE_HIT_RESULT.Set(param::hit_result.Get());
  return BeginLoneShot(fire_frame, log_title);
}

Shot BeginLoneShot(Text fire_frame, Text log_title) {
  global::SKILL_TYPE_EFFECT.Set("");
  global::HIT_TIME.Set(0);
  const bool traced = !log_title.empty();
  if (traced) {
    LogPlaybackStart(log_title);
    LogPlayData();
  }
  CloneAllMessageParam();
  // Without a fire frame the param keeps the message's value, while the Shot's own field stays
  // empty.
  if (!fire_frame.empty()) param::Fire_Frame.Set(fire_frame);

  const Unit attacker = param::source_role.Int();
  const Unit target = param::target_role.Int();
  // The side is the attacker's. A turn is early only below the limit: with a limit of 3, turn 2 is
  // early and turn 3 is not.
  return {
      .attacker = attacker,
      .target = target,
      .side = SideOf(attacker),
      .result = ParseResult(param::hit_result.String()),
      .ricochets = param::Ricochet_Bool.Bool(),
      .blocked = param::Bool_BlockHit.Bool(),
      .follows_up = param::Bool_AOE.Bool(),
      .at_aircraft = IsAircraft(target),
      .early_turn = GetCompetitionTurn() < global::ONE_SCREEN_ROUND.Int(),
      .fire_frame = fire_frame,
      .skill_tags = GetSkillTags(global::CURRENT_SKILLID.Int(), {145001, 145002, 145131, 145112}),
      .traced = traced,
  };
}

void TraceEffectType(const Shot& shot) {
  shot.Trace(Concat("effect type===", global::BATTLE_EFFECT_TYPE.String()));
}

void TraceUnits(const Shot& shot) {
  shot.Trace(Concat("source_role===", shot.attacker));
  shot.Trace(Concat("target_role===", shot.target));
}

void RecordAreaTargets() {
  global::ENCRYPT_AOE_ARRAY.Set(param::TargetRole_Array.Get());
  global::AOE_MAIN_ROLE.Set(param::Main_Role.Get());
}

void TakeNoTime() {
  SetStepDuration(0);
  SetHitMoment(0);
}

void SettleFollowUp(const Shot& shot) {
  TakeNoTime();
  // A follow-up that misses leaves the area result alone, so one hit among several targets is
  // enough to make it a hit.
  if (shot.result == kHit) global::AOE_HIT_RESULT.Set(param::hit_result.Get());
}

}  // namespace sortie::battle::shots
