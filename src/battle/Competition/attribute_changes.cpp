/*
 * Turns changes of a unit's attributes into bookings for the effects and into FX messages. The
 * handlers first sort out skipped battles, footmen and attributes other than HP; HP changes then
 * go on as a list of unit, HP and cause. Details travel beside the list in shared `param` and
 * `global` values, which have to be set before the booking or message that uses them. The model's
 * parameters decide which bookings are made and how long the record waits.
 */
#include "battle/Competition/attribute_changes.h"

#include <cmath>

#include "battle/Competition/handlers.h"
#include "battle/Competition/look_ahead.h"
#include "battle/Competition/models.h"
#include "battle/unit_model.h"
#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::competition {
namespace {

constexpr Id kExtraWaitParam = 40040;
constexpr Id kMovedDistanceParam = 40041;

bool ChangesHp() { return GetCompetitionAttrAddType() == kHitPoints; }

void AnnounceChange(FxMessageId id) { SendMessageToCompetitionEffect(id, {GetCurEventPromoter()}); }

// Runs ahead of the skip test in both skill handlers, so exposure is kept up to date in a skipped
// battle too.
void UpdateExposure() {
  if (GetCompetitionAttrChangeType() != attribute::kReveal) return;
  param::CompetitionRole.Set(GetCurEventPromoter());
  SendMessageToCompetitionEffect(FX_EXPOSURE_UPDATE);
}

void NameUnits() {
  param::target_role.Set(GetCurEventPromoter());
  param::base_role.Set(GetCurCompetitionEventSkillPromoter());
}

// A maximum MP above zero marks a unit that has footmen; the hit type then tells a loss from a
// recovery.
bool ChangesFootmen(HitEventType kind) {
  return GetCompetitionRoleAttribute(GetCurEventPromoter(), attribute::kMaxMp) > 0 &&
         GetHitEventType() == kind;
}

void AnnounceFootmen(FxMessageId id) {
  NameUnits();
  param::Hit_Num.Set(GetCompetitionAttrOperateValue());
  SendMessageToCompetitionEffect(id);
}

// The second item tells whether the unit still lives, judged by its HP after the change.
BoxList HpLoss(Text cause) {
  const Unit unit = GetCurEventPromoter();
  const double hp = GetCompetitionRoleParam(unit, kRoleHp);
  return {unit, hp > 0, hp, cause};
}

void BookStatusLoss(const BoxList& loss) {
  Book(kHpDecreaseParam, loss);
  if (GetCompetitionModelIsHasParam(kBeHitParam)) Book(kBeHitParam, loss);
}

void WaitIfModelAsks() {
  const Millis wait = ModelParams().GetOr(kExtraWaitParam, 0).Number();
  if (wait > 0) delayProcessNextCompetitionProto(wait);
}

// Counts the attacker's figures whose share of the damage did not come through. With 10 figures,
// 100 expected and 65 dealt, a figure stands for 10, and 35 / 10 rounds down to 3.
double FiguresStopped(const battle::Hit& strike) {
  const auto figures = static_cast<double>(battle::FootmanFigures(strike.attacker()));
  // Both are divisors below, so a zero in either ends the count here.
  if (figures == 0 || strike.expected() == 0) return 0;
  return std::floor((strike.expected() - strike.damage()) / (strike.expected() / figures));
}

}  // namespace

void ShowSkillDecrease(bool names_source) {
  if (BattleIsSkipped()) return;
  // Footman losses have their own message and never reach the HP display.
  if (ChangesFootmen(kFootmanKilled)) return AnnounceFootmen(FX_FOOTMAN_LOSSES);
  param::bool_die.Set(DeathAhead());

  if (!ChangesHp()) {
    param::target_role.Set(GetCurEventPromoter());
    AnnounceChange(FX_ATTRIBUTE_FALL);
    return WaitIfModelAsks();
  }

  const ModelParams model;
  const BoxList loss = HpLoss("Skill");
  NameUnits();
  if (names_source) param::source_role.Set(GetCurCompetitionEventSkillPromoter());
  if (model.Has(kMovedDistanceParam)) param::moved_distance.Set(model.Get(kMovedDistanceParam));
  Book(kHpDecreaseParam, loss);

  // The package switch overrules the record; a hit that does not ricochet is shown as fatal
  // quality, whatever it was.
  const bool ricochets = GetHasHitQuality(kRicochet) || PackageSwitch(kAlwaysRicochet);
  param::hitquality.Set(ricochets ? kRicochet : kFatal);
  if (model.Has(kBeHitParam)) {
    // Any other kind of change ends here, without a be-hit show and without the model's extra
    // wait.
    if (GetHitEventType() != kDamageHit && GetHitEventType() != kFootmanStrike) return;
    Book(kBeHitParam, loss);
  }
  WaitIfModelAsks();
}

void ShowSkillIncrease() {
  if (!ChangesHp()) return AnnounceChange(FX_ATTRIBUTE_RISE);

  const ModelParams model;
  const Unit unit = GetCurEventPromoter();
  BoxList gain{unit, GetCompetitionRoleParam(unit, kRoleHp),
               GetCompetitionRoleParam(unit, kRoleMaxHp), "Skill"};
  if (model.Has(kIncreaseParam)) {
    Book(kIncreaseParam, gain);
  } else {
    // Without a booking for the increase, the third item changes from the maximum HP to the amount
    // gained. A be-hit booking further down then carries the amount as well.
    gain[2] = GetCompetitionAttrOperateValue();
    SendMessageToCompetitionEffect(FX_HP_RISE, gain);
  }
  if (model.Has(kBeHitParam) && GetHitEventType() == kDamageHit) Book(kBeHitParam, gain);
}

void OnSkillDecrease() {
  UpdateExposure();
  ShowSkillDecrease(/*names_source=*/true);
}

void OnStatusDecrease() {
  if (BattleIsSkipped()) return;
  if (!ChangesHp()) return AnnounceChange(FX_ATTRIBUTE_FALL);
  BookStatusLoss(HpLoss("Status"));
}

void OnStatusDamage() {
  if (BattleIsSkipped()) return;
  param::bool_die.Set(DeathAhead());
  if (ChangesHp()) {
    // Only the display of an HP decrease clears the status again.
    global::CURRENT_STATUS_ID.Set(GetCurStatus());
    NameUnits();
    BookStatusLoss(HpLoss("Skill"));
  }
  WaitIfModelAsks();
}

void OnSkillIncrease() {
  UpdateExposure();
  if (BattleIsSkipped()) return;
  if (ChangesFootmen(kFootmanRestored)) return AnnounceFootmen(FX_FOOTMAN_ICONS_UPDATE);
  ShowSkillIncrease();
}

void OnNaturalChange() {
  if (BattleIsSkipped()) return;
  const double amount = GetCompetitionAttrOperateValue();
  const FxMessageId hp_change = amount > 0 ? FX_NATURAL_HP_UP : FX_NATURAL_HP_DOWN;
  SendMessageToCompetitionEffect(ChangesHp() ? hp_change : FX_ATTRIBUTE_RISE,
                                 {GetCurEventPromoter(), amount});
}

void CountResistedFootmen() {
  if (BattleIsSkipped() || GetHitEventType() != kFootmanStrike) return;
  // An action with no end ahead is read to the end of the record instead.
  const battle::Stretch action = RestOfAction().value_or(RestOfRecord());
  for (const battle::Hit& strike : battle::HitsIn(action, kSpecialHitEntry)) {
    // A strike that did its full expected damage stopped nobody.
    if (!strike.Is(kFootmanStrike) || strike.damage() == strike.expected()) continue;
    // The two lists are read as pairs, so each strike adds one entry to both. EndAction empties
    // them together.
    global::RESIST_FOOTMAN_ROLE.Append(strike.target());
    global::RESIST_FOOTMAN_NUM.Append(FiguresStopped(strike));
  }
}

}  // namespace sortie::competition
