/*
 * Turns an `Opener` into a timetable of delayed messages and fills the pacing slots. `Open` reads
 * the hit moment as the show's start before `SkipFollowUp` can zero it or `SetPace` overwrite it,
 * so that read must stay ahead of both. A further target of an area attack still has its result
 * recorded, but returns before `StepForward` and `LayOutActs`.
 */
#include "battle/mo/opener.h"

#include "battle/mo/banner.h"
#include "battle/shots/cues.h"
#include "host/texts.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::battle::mo {
namespace {

using shots::Cue;

void Log(const Opener& opener, Text line) {
  if (!opener.log_title.empty()) CommonLog(line);
}

// The first target's result stands until a further target is hit.
void RecordResult() {
  const bool first = global::AOE_HIT_RESULT.String().empty();
  // After "Miss", a further "Close" changes nothing, while a further hit replaces it, as it would
  // an earlier hit.
  if (first || (param::Bool_AOE.Bool() && !IsMiss(param::hit_result.String()))) {
    global::AOE_HIT_RESULT.Set(param::hit_result.Get());
  }
}

void StepForward(Millis time) {
  const Unit caster = param::source_role.Int();
  const shots::Shot shot{
      .attacker = caster, .target = param::target_role.Int(), .side = SideOf(caster)};
  shots::RemoveBackdrop(time);
  shots::NameAttacker(shot);
  shots::HighlightAttacker(shot, time);
  shots::RememberTarget(shot);
}

// Each act counts from the one before. With the cut-in at 3000, a length of 4000 and three shots
// at 500 each, the hits start at 8500; a step of 6000 and two salvos at 800 then make the step
// duration 16100.
void LayOutActs(const Opener& opener, Millis start) {
  const Millis banner = start + opener.banner_delay;
  const Millis cut_in = banner + BannerTime() + opener.cut_in_delay;
  const Millis hits =
      cut_in + opener.cut_in_length + param::Shoot_Num.Number() * opener.per_shot.value_or(0);
  Cue(banner, opener.banner);
  Cue(cut_in, opener.cut_in);

  param::Role_Index.Set(param::Main_Role.Get());
  Cue(opener.panel == PanelTime::kAtOnce ? 0 : hits, FX_AOE_TARGET_PANEL);
  const double inward = SideOf(param::target_role.Int()).direction();
  // A side's direction points away from its own edge, hence the minus: on a screen 960000 wide, an
  // x of 100000 gives 380000 for direction 1 and 580000 for -1.
  SetDamageSpot({ScreenWidth() / 2 - inward * opener.damage_spot.x, opener.damage_spot.y});
  if (opener.hits) Cue(hits, *opener.hits);

  SetPace(hits + opener.hit_moment, opener.hit_time,
          hits + opener.step + opener.per_salvo * param::Shoot_RoundNum.Number());
}

}  // namespace

void Open(const Opener& opener) {
  // Cued before the scope below selects the battle's queue, so that scope does not put it there.
  if (opener.removes_sky) Cue(0, FX_SKY_BG_REMOVE);
  const QueueScope queue;
  Log(opener, opener.log_title);
  EnterMoStyle();
  CloneAllMessageParam();
  if (opener.per_shot) param::HitNum.Set(param::Shoot_Num.Int());
  Log(opener, Concat("main target: ", param::Main_Role.Int()));
  param::Fire_Frame.Set("openfire_tegong");
  if (opener.records_result) RecordResult();

  const Millis start = HitMoment();
  if (SkipFollowUp()) return;
  Log(opener, "not an area follow-up");
  shots::RecordAreaTargets();
  Log(opener, Concat("recorded main target: ", global::AOE_MAIN_ROLE.Int()));
  StepForward(start);
  LayOutActs(opener, start);
}

void EnterMoStyle() {
  global::SKILL_TYPE_EFFECT.Set("MO");
  SetEffectType(EffectType::kRoll);
}

bool SkipFollowUp() {
  if (!param::Bool_AOE.Bool()) return false;
  SetStepDuration(0);
  SetHitMoment(0);
  return true;
}

void SetDamageSpot(Point2D spot) {
  global::MO_DAMAGE_X.Set(spot.x);
  global::MO_DAMAGE_Y.Set(spot.y);
}

void SetPace(Millis hit_moment, Millis hit_time, Millis step) {
  SetHitMoment(hit_moment);
  global::HIT_TIME.Set(hit_time);
  SetStepDuration(step);
}

}  // namespace sortie::battle::mo
