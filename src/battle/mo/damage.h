// What the damage numbers of MO skills and of air fights have in common.
#pragma once

#include "battle/damage_marks.h"

namespace sortie::battle::mo {

// The column of heads on which the damage of an area attack shows. TargetHead names a head in it.
inline constexpr Text kAreaPanel = "TankBattleUI_PlayBase_AOE_Base";
inline constexpr Text kMissPrefix = "_MissEffect_";

// Where the damage of a single target shows, as the opener left it.
Point2D DamageSpot();

// The hit that the message being handled reports. The unit's HP already includes the loss.
struct Wound {
  Unit unit;
  Side side;
  double loss;
  bool critical;

  static Wound FromParams();
};

// Sets the HP bar of the unit's base, and passes the hit of an area attack on to the panel. Says
// whether it did.
bool BookWound(Millis time, const Wound& wound);

// A small HP bar whose lost part shrinks away, still to be placed.
Node LossBar(Millis time, Text name, Text parent, const Wound& wound);
// The one above a single target's digits, `x` from the damage spot. It goes with them.
Node ShowLossBar(Millis time, const Wound& wound, double x);
void ShowCriticalPopup(Millis time, Unit unit, Point2D from, double direction);

// A random height for what shows on a head or a figure.
double ScatteredHeight();

}  // namespace sortie::battle::mo
