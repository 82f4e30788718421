// The beats of the dogfight, from which the older air fights are also put together. A figure is
// handed over at the moment of its entrance.
#pragma once

#include <optional>

#include "kit/node.h"

namespace sortie::competition_shen_wu {

inline constexpr Text kTargetFigure = "AirBattel_Meizi_2";
inline constexpr Text kWindowPicture = "zdjtx-008";
inline constexpr Text kDialogueLayer = "TankBattleUI_PlayBase_BackgroundLayer";
inline constexpr Text kLeftHitCloud = "TankBattleUI_PlayBase_Layer_Cloud_IMG_1";
inline constexpr Text kRightHitCloud = "TankBattleUI_PlayBase_Layer_Cloud_IMG_2";

struct VoicedLine {
  Id id;
  Millis length;
};
// A random line of that kind. Nothing when the model has none or voices are off.
std::optional<VoicedLine> SayLine(const Node& figure, Model pilot, Tag kind);

// Twenty waves that rush past within 200000 of `height`.
void DiveThroughClouds(Millis start, double height);

void EnterFlying(const Node& figure, Point2D position);
void Hover(const Node& figure);

// Its times count from the start of the pass.
struct FlyBy {
  Point2D entrance;
  Millis swoop = 0;
  Millis aim = 3500;
  Millis fire = 7100;
};
// Returns when the guns fall silent.
Millis PlayFlyBy(const Node& figure, Model pilot, Millis start, const FlyBy& pass);

void OpenDialogueLayer(Millis time);
// The figure dives past the camera and comes back to its spot.
void ZoomPast(const Node& figure, int action, double direction);
// The box with the portrait. The line is only written when it is also heard.
std::optional<VoicedLine> ShowDialogue(const Node& figure, Model pilot);

// The wipe has hidden the screen this long after it starts.
inline constexpr Millis kWipeCover = 600;
inline constexpr Millis kStrafeWait = 500;

struct Finale {
  // 1 puts the target right of the centre and -1 left of it; with 0 nothing drifts.
  double direction = 1;
  bool stretches_smoke = true;
  bool clears_scenery = true;
};
// Returns when the target is gone.
Millis StrafeTarget(const Node& target, const Finale& finale);

// Damage numbers start from where the live finale shows the target.
void AimDamageAtTarget();

}  // namespace sortie::competition_shen_wu
