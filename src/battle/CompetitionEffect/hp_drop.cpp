// A unit loses HP: its bar falls, the digits and its cry are asked for, and the record waits.
#include "base/numbers.h"
#include "battle/CompetitionEffect/hit_feedback.h"
#include "battle/damage_marks.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "battle/unit_model.h"
#include "host/skills.h"
#include "kit/requests.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {

using namespace battle;

namespace {

// Property tags of voice lines.
constexpr Tag kHeavyDamageLine = 1015;
constexpr Tag kLightDamageLine = 1016;
constexpr Tag kDyingLine = 1018;
constexpr Tag kUnharmedLine = 1024;

// A unit without a home position still gets an anchor, at x 0 with only the scatter for its
// height.
Point2D BesideBase(Unit unit) {
  const double direction = SideOf(unit).direction();
  const double scatter = random(10000 * direction, 60000 * direction);
  const auto home = FindBaseHome(unit);
  if (!home) return {0, scatter};
  return {home->x + FaceWidth() + 20000, home->y + FaceHeight() / 2 + scatter};
}

Point2D BesideCloseUp(Unit unit) {
  const double middle = ScreenHeight() / 2;
  return SideOf(unit).Pick<Point2D>({360000, middle - 15000},
                                    {ScreenWidth() - 180000, middle + 5000});
}

// The anchor travels in TempX and TempY, so both must be set before the message is sent.
void RequestDigits(Millis time, FxMessageId digits, Point2D anchor) {
  param::TempX.Set(anchor.x);
  param::TempY.Set(anchor.y);
  SendMessageForCompetitionEffectDelay(time, digits);
}

void RequestPinIfRicochet(Millis time) {
  if (param::hitquality.Int() == kRicochet) {
    SendMessageForCompetitionEffectDelay(time, FX_RICOCHET_PIN);
  }
}

// Death outranks the damage state: a dying unit says its dying line even after little damage. Any
// state other than Little or Huge gives the unharmed line.
Tag HurtLine() {
  if (param::Bool_Die.Bool()) return kDyingLine;
  const std::string damage = global::DAMAGE_STATE.String();
  if (damage == "Little") return kLightDamageLine;
  return damage == "Huge" ? kHeavyDamageLine : kUnharmedLine;
}

// Asked for early enough to be loaded by then.
void CryOut(Millis time, Unit unit) {
  param::AOE.Set(IsAreaAttack() ? "Aoe" : "NoAoe");
  RequestVoice(time - global::VOICE_LOAD_TIME.Number(), BaseModel(unit), HurtLine());
}

// Picks the place by effect type: beside the close-up for a roll, beside the base for the others.
// Only kRoll and kFeature make the unit cry out, and kNone shows nothing.
void ShowLoss(Millis time, Unit unit, EffectType type) {
  switch (type) {
    case EffectType::kCommon:
    case EffectType::kRoundChange:
      RequestDigits(time, FX_DAMAGE_DIGITS, BesideBase(unit));
      RequestPinIfRicochet(time);
      break;
    case EffectType::kRoll:
      if (IsAreaAttack()) {
        RequestDigits(time, FX_AREA_DAMAGE_DIGITS, BesideCloseUp(unit));
      } else {
        RequestDigits(time, FX_DAMAGE_DIGITS, BesideCloseUp(unit));
        // The digits come 700 after the hurt moment, so the pin is asked for 1500 before it. An
        // area attack asks for no pin.
        RequestPinIfRicochet(time - 2200);
      }
      CryOut(time, unit);
      break;
    case EffectType::kFeature:
      RequestDigits(time, FX_DAMAGE_DIGITS, BesideBase(unit));
      CryOut(time, unit);
      break;
    case EffectType::kNone:
      break;
  }
}

// A common effect does not wait for the hit. In a roll with the hurt moment at 2000, the digits
// come at 2700 and the step lasts until 3800.
Millis StepAfterHit(Millis hurt, EffectType type) {
  if (type == EffectType::kCommon) return kShortStep;
  return hurt + (type == EffectType::kRoll ? 1800 : 1500);
}

void DropHpAs(EffectType type) {
  QueueScope queue;
  const BoxList loss = GetCompetitionEffectCustomEventData();
  // The message's parameters are copied first, then the unit and the loss from the event data are
  // laid over them for the handlers that are sent for below.
  CloneAllMessageParam();
  param::Role_Index.Set(getValue(loss, 1));
  param::Hit_Num.Set(getValue(loss, 3));

  // MO skills and support strikes show their own damage.
  if (GetSkillHasCompetitionTag(global::CURRENT_SKILLID.Int(), kMoSkillTag)) {
    SendMessageForCompetitionEffectDelay(
        0, global::AIR_FIGHT_SKIP.Bool() ? FX_AIRFIGHT_DAMAGE_NUMBERS : FX_MO_DAMAGE_NUMBERS);
    // Leaves before the HP bar is set, so on this path neither the bar nor the step's duration is
    // touched here.
    return queue.LeaveSelected();
  }

  const Unit unit = getValue(loss, 1).Int();
  // Bar, digits, pin and cry are all timed from this one value, so the random delay shifts them
  // together and keeps their distances.
  const Millis hurt = ReactionMoment() + random(0, 150);
  SetHpBar(hurt, unit, HpPercent(unit));
  ShowLoss(hurt + 700, unit, type);
  SetStepDuration(StepAfterHit(hurt, type));
}

}  // namespace

void DropHp() { DropHpAs(CurrentEffectType()); }

// Fixing the type to kCommon means digits beside the base, no cry and the short step, whatever
// effect is playing.
void dormant::DropHpAsBoardShot() { DropHpAs(EffectType::kCommon); }

}  // namespace sortie::competition_effect
