/*
 * Gives a cut-in its finishing touches, a swing of the figure and a white flash, both scheduled in
 * full when called.
 */
#include "battle/cut_in_effects.h"

#include "host/figures.h"
#include "protocol/forms.h"

namespace sortie::battle {

void SwingToRest(const Node& figure) {
  const Millis stop = figure.time();
  SetLive2dPhysicsAcceleration(stop, figure, 200, 200, 1000);
  // Each call starts where the one before ends: pushes of 200 alternate with pauses of 100, 600 in
  // all.
  SetLive2dPhysicsAcceleration(stop + 200, figure, 100, 0, 0);
  SetLive2dPhysicsAcceleration(stop + 300, figure, 200, 0, 500);
  SetLive2dPhysicsAcceleration(stop + 500, figure, 100, 0, 0);
}

Millis WhiteFlash(Millis time) {
  const Node flash =
      Layer(time, UniqueName("White_Base"), kBattleLayer, "IC_003", ScreenWidth(), ScreenHeight());
  flash.TakeTouches().Pos(0, 0).Anchor(0, 0).Z(500).Opacity(0);
  SetButtonAnswerPriority(time, flash, -50);
  // This must equal the two fades below, or the layer would be cut short or go on swallowing
  // touches.
  const Millis end = time + 150 + 300;
  flash.Run({FadeIn(150), FadeOut(300)}).RemoveAt(end);
  return end;
}

}  // namespace sortie::battle
