/*
 * Turns a reported hit of an MO skill into HP bars and popups. Wound::FromParams reads the hit,
 * BookWound updates the unit's base and may pass the hit on, and the other functions draw the
 * marks around a single target's digits.
 */
#include "battle/mo/damage.h"

#include "battle/popup_motion.h"
#include "host/messages.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::battle::mo {

Point2D DamageSpot() { return {global::MO_DAMAGE_X.Number(), global::MO_DAMAGE_Y.Number()}; }

Wound Wound::FromParams() {
  const Unit unit = param::Role_Index.Int();
  return {.unit = unit,
          .side = SideOf(unit),
          .loss = std::trunc(param::Hit_Num.Number()),
          .critical = IsCritical(param::hitquality.Int())};
}

bool BookWound(Millis time, const Wound& wound) {
  SetHpBar(time, wound.unit, HpPercent(wound.unit));
  CloneAllMessageParam();
  // Area hits are drawn by the receiver of the message, so the result tells the caller whether
  // that has happened.
  if (!IsAreaAttack()) return false;
  SendMessageForCompetitionEffectDelay(time, FX_MO_AOE_DAMAGE_NUMBERS);
  return true;
}

Node LossBar(Millis time, Text name, Text parent, const Wound& wound) {
  const double hp = GetCompetitionRoleAttribute(wound.unit, attribute::kHp);
  const double maximum = GetCompetitionRoleAttribute(wound.unit, attribute::kMaxHp);
  // The HP is already reduced, so the loss is added back to find the old level. With 300 left of
  // 1000 after a loss of 200, the bar is set to 30 and drains the 20 from 50. A sum above the
  // maximum counts as 100.
  const double before =
      hp + wound.loss > maximum ? 100 : PercentOfMaximum(hp + wound.loss, maximum);
  const double after = PercentOfMaximum(hp, maximum);
  const Node bar = ProgressBar(time, name, parent, "zdjm-058", "zdjm-059").Fill(after);
  DrainHpBar(bar, after, before - after);
  return bar;
}

Node ShowLossBar(Millis time, const Wound& wound, double x) {
  const Point2D spot = DamageSpot();
  return LossBar(time, "_MagicProcessBar", kPlayBase, wound)
      .Pos(spot.x + x, spot.y + 112000)
      .RemoveAt(time + kDigitRowLife);
}

void ShowCriticalPopup(Millis time, Unit unit, Point2D from, double direction) {
  LaunchPopup(time, BaseName(unit) + "_CriEffect_", kPlayBase, kCriticalPopup, from,
              PopupFlight(from, direction, 60000, 2000))
      .Run(Throb());
}

// Gives heights from -45000 to 15000.
double ScatteredHeight() { return -20000 + random(-25000, 35000); }

}  // namespace sortie::battle::mo
