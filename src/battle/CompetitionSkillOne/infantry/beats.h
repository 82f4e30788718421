// The beats that several kinds of infantry share.
#pragma once

#include "battle/CompetitionSkillOne/infantry/assault.h"
#include "battle/figure.h"
#include "battle/shots/effects.h"

namespace sortie::competition_skill_one::infantry {

inline constexpr Text kHeatBurst = "behit_pojia_b";
inline constexpr Millis kThrowTime = 700;

// Puts the animated figure into a footman's node, and returns it.
Node Embody(const Node& node, Model model, double size, double speed);

// A thrower hops off the base, unless an earlier shot's still stands. Returns when it throws.
Millis SendThrower(const Assault& assault, const Board& board, Model model);
// Where its throw starts, `reach` toward the enemy.
Point2D Hand(const Assault& assault, const Board& board, double reach);
UIAction Spin(const Assault& assault, Millis length);
// The older thrower leaves with its projectile.
void ClearThrow(const Assault& assault, const Node& projectile, Millis arrival, Millis rest);

// The starts that most formations have, with those stands.
Formation FromTheEdge(const std::array<Point2D, kMaxFootmen>& stands);

// The footman moves straight to the point, and takes its full size on the way.
void RunTo(const Footman& footman, Point2D point, Millis length = kRunIn);
// The attack pose, at the end of the run.
void TakeAim(const Footman& footman);
// One pass in the footman's own space, removed `linger` after it.
Node Explode(const Footman& footman, Millis time, const battle::shots::Clip& burst, double scale,
             Point2D foot, Millis linger = 0);

struct Death {
  Millis collapse;
  Millis fade;
  Millis gone;
};
// Bullets hit from `fire` on; the figure flinches at `flinch`, collapses and fades. Some kinds
// flinch before they have appeared, which the host then drops.
Death CutDown(const Footman& footman, Millis fire, Millis flinch);

// Debug lines: the count that the target cuts down, who those are, and both.
void LogResistance(const Squad& squad);
void LogDying(const Assault& assault, const Squad& squad);
void LogLosses(const Assault& assault, const Squad& squad);

}  // namespace sortie::competition_skill_one::infantry
