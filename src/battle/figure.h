// What the animated figure of a unit can do and say.
#pragma once

#include "host/figures.h"
#include "kit/node.h"

namespace sortie::battle {

// Armature actions.
namespace pose {
inline constexpr int kIdle = 1;
inline constexpr int kMove = 2;
inline constexpr int kAttack = 3;
inline constexpr int kDeath = 5;
inline constexpr int kHit = 6;
inline constexpr int kDriveIn = 13;
inline constexpr int kFly = 14;
inline constexpr int kAttackFlying = 15;
}  // namespace pose

// Property tags of dialogue.
namespace voice {
inline constexpr Tag kBattleCry = 1002;
inline constexpr Tag kEntry = 1012;
inline constexpr Tag kAttack = 1022;
}  // namespace voice

// Lends its portrait and its voice to every support unit.
inline constexpr Model kStockPilot = 11316;

// These act at the node's moment.
inline void Perform(const Node& figure, int action, bool loop = false) {
  PlayArmatureAction(figure.time(), figure, action, loop);
}
inline void Glare(const Node& figure, Millis fade) {
  RunLive2dExpression(figure.time(), figure, 2, true, fade, fade);
}
inline void Wince(const Node& figure) {
  RunLive2dExpression(figure.time(), figure, 4, true, 200, 100);
}

// The words of one of the model's lines of that kind; "" when it has none.
std::string RandomLine(Model model, Tag kind);

}  // namespace sortie::battle
