// The animated character portraits. The rules of host/scene.h hold for them.
#pragma once

#include "host/types.h"

namespace sortie::host {

void CreateHeadRole2(Millis delay, Text node, Text parent, Model model, double x, double y,
                     double scale);
// Plays one skeletal action, again and again while `loop` holds.
void PlayArmatureAction(Millis delay, Text figure, int action, bool loop);
// How long one pass of that action lasts.
Millis GetArmatureActionTimeWithModelId(Model model, int action);
void SetArmatureAnimationVelocity(Millis delay, Text figure, double percent);
void RunLive2dExpression(Millis delay, Text figure, int expression, bool blend, Millis fade_in,
                         Millis fade_out);
void RunLive2dMotion(Millis delay, Text figure, int motion, Millis fade_in, Millis fade_out,
                     int loops);
void SetLive2dPhysicsOn(Millis delay, Text figure, bool on);
// Pushes hair and body with the acceleration (x, y) for a while.
void SetLive2dPhysicsAcceleration(Millis delay, Text figure, Millis duration, double x, double y);
void SetLive2dEyeBlinkEnable(Millis delay, Text figure, bool on);
void SetLive2dFaceDragEnable(Millis delay, Text figure, bool on);

}  // namespace sortie::host
