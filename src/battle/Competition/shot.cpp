/*
 * Turns the current hit into playback params and books the model's attack implementation. BookShot
 * sets the outcome, units, skill and looks first and books last, so the params are in place when
 * the booking is made. The booked list carries the units, effects and scale, and the other details
 * are left in shared params and globals. HitResultName sorts the raw hit result into names, and
 * HitLanded, which the block test uses, rests on it.
 */
#include "battle/Competition/shot.h"

#include <cmath>

#include "battle/Competition/handlers.h"
#include "battle/Competition/models.h"
#include "battle/playback.h"
#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::competition {
namespace {

constexpr Text kLanded = "Common";
// The record's footman strikes, and so the resistance lists, come after their hit result.
constexpr Millis kFootmanAttackDelay = 50;

constexpr Id kActionParam = 40002;
constexpr Id kScaleParam = 40035;
constexpr Id kSecondScaleParam = 40047;
constexpr Id kAoyiParam = 40039;

double HpRate(Unit unit) {
  const double maximum = GetCompetitionRoleAttribute(unit, attribute::kMaxHp);
  // Keeps a zero maximum out of the division below. The result is a whole per cent, rounded down:
  // 455 of 600 gives 75.
  if (unit == kNoUnit || maximum == 0) return 0;
  return std::floor(GetCompetitionRoleAttribute(unit, attribute::kHp) * 100 / maximum);
}

bool IsBlocked(const Shot& shot, Unit attacker) {
  // The limit is 30 per cent of the attacker's power, inclusive. With a power of 200, damage of 60
  // counts as blocked and 61 does not; damage of 0 never does.
  return HitLanded() && shot.block_test_damage > 0 &&
         100 * shot.block_test_damage <=
             30 * GetCompetitionRoleAttribute(attacker, attribute::kPower);
}

void SetOutcome(const Shot& shot, Unit attacker) {
  param::Main_Role.Set(shot.main_role);
  // A follow-up leaves the stored rate alone, so it is not recomputed for the further hits of the
  // same attacker.
  if (!shot.follow_up) global::MAIN_ROLE_HPRATE.Set(HpRate(shot.main_role));
  param::Bool_BlockHit.Set(IsBlocked(shot, attacker));
  param::TargetRole_Array.Set(shot.targets);
}

void SetUnits(Unit attacker, Unit target) {
  param::source_role.Set(attacker);
  param::target_role.Set(target);
  const Unit master = getCompetitionMasterUnit(GetCompetitionUnuitGroup(attacker));
  param::IfShenWu.Set(CompetitionIsSameHandle(attacker, master));
}

void SetSkill() {
  param::current_round.Set(GetCompetitionTurn());
  param::skill_name.Set(GetCompetitionCurSkillName());
  param::skill_id.Set(GetCompetitionCurSkillID());
  // SkillAffixStrip reads the skill from this global to find its styles.
  global::CURRENT_SKILLID.Set(GetCompetitionCurSkillID());
}

void SetLooks(const ModelParams& model) {
  param::hit_res_rate.Set(model.GetOr(kScaleParam, 100));
  param::hit_res_rate1.Set(model.GetOr(kSecondScaleParam, 100));
  param::perframe.Set(model.GetOr(40042, 50));
  param::battle_effect.Set(model.GetOr(40060, 0));
  param::battle_effect_time.Set(model.GetOr(40061, 0));
  param::perframe1.Set(model.GetOr(40058, 50));
  param::proload_num.Set(model.GetOr(40062, 0));
  param::proload_rate.Set(model.GetOr(40063, 0));
  param::judge_num.Set(model.GetOr(1230, 0));
  param::aoyi_type.Set(model.GetOr(kAoyiParam, 0));
  param::hit_color.Set(model.GetOr(40044, kDefaultColour));
  param::Shoot_Num.Set(model.GetOr(40066, 1));
  param::Shoot_RoundNum.Set(model.GetOr(40067, 1));
  param::fire_sound.Set(model.GetOr(40032, "fire_heat"));
  param::footman_id.Set(model.GetOr(40065, 0));
  param::tempY.Set(model.GetOr(40046, 0));
}

// A list of the first of the params that the model defines; empty when it defines none.
BoxList FirstDefined(const ModelParams& model, std::initializer_list<Id> params) {
  for (const Id param : params) {
    if (model.Has(param)) return {model.Get(param)};
  }
  return {};
}

void ApplyPackageSwitches() {
  if (PackageSwitch("COMPETITION_LAR")) battle::SetEffectType(battle::EffectType::kRoll);
  // Comes second, so it is the last to set the effect type when both switches are on.
  if (PackageSwitch("COMPETITION_FEATURE")) battle::SetEffectType(battle::EffectType::kFeature);
  if (PackageSwitch(kAlwaysRicochet)) param::Ricochet_Bool.Set(true);
}

}  // namespace

Text HitResultName() {
  switch (GetHitResult()) {
    case kMiss:
      return "Miss";
    case kClose:
      return "Close";
    case kFar:
      return "Far";
    case kFall:
      return "FALL";
    case kLift:
      return "LIFT";
    // Results without a case of their own count as landed, so a further kind of miss would need a
    // case here for HitLanded to notice it.
    default:
      return kLanded;
  }
}

bool HitLanded() { return HitResultName() == kLanded; }

void BookShot(const Shot& shot) {
  const Unit attacker = GetCurCompetitionEventSkillPromoter();
  const Unit target = GetCurEventPromoter();
  const ModelParams model;

  SetOutcome(shot, attacker);
  SetUnits(attacker, target);
  if (model.Has(kActionParam)) param::action.Set(model.Get(kActionParam));
  // The two units take the first places, so the effects start at index 2.
  BoxList units_and_effects{attacker, target};
  model.ForwardEffects(units_and_effects);
  SetSkill();
  SetLooks(model);
  ApplyPackageSwitches();
  param::hit_result.Set(HitResultName());

  // The params above are set even when the model names no attack; just the booking is skipped.
  if (!model.Has(kAttackParam)) return;
  param::Skill_ID.Set(GetCompetitionCurSkillID());
  // The second scale wins when the model has both. A missing scale or aoyi leaves its inner list
  // empty, so the three places of the outer list stay fixed.
  const BoxList data{Box(units_and_effects),
                     Box(FirstDefined(model, {kSecondScaleParam, kScaleParam})),
                     Box(FirstDefined(model, {kAoyiParam}))};
  Book(kAttackParam, data, GetHitEventType() == kFootmanStrike ? kFootmanAttackDelay : 0);
}

}  // namespace sortie::competition
