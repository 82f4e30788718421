/*
 * Turns calls that concern figures into delayed operations on scene nodes. Each function passes
 * its delay, its own name through __func__, the target node and its arguments to Spawn or Operate.
 * Renaming a function therefore changes the name that is passed on. Only the creating call
 * supplies code that changes a node; the others hand over just their arguments.
 */
#include "host/figures.h"

#include "headless/scene/scene.h"

namespace sortie::host {

using namespace headless;

void CreateHeadRole2(Millis delay, Text node, Text parent, Model model, double x, double y,
                     double scale) {
  // The callback finds its values by position in this list, where 0 is the parent and 4 the scale.
  // A change to the order has to be made in both places.
  Spawn(delay, __func__, node, "figure", {parent, model, x, y, scale},
        [](SceneNode& figure, const Entry& call) {
          figure.settings.Set("model", call.args[1]);
          figure.x = call.args[2].Number();
          figure.y = call.args[3].Number();
          // One scale serves both axes; they can part later through a scale action.
          figure.scale_x = figure.scale_y = call.args[4].Number();
        });
}

void PlayArmatureAction(Millis delay, Text figure, int action, bool loop) {
  Operate(delay, __func__, figure, {action, loop});
}

void SetArmatureAnimationVelocity(Millis delay, Text figure, double percent) {
  Operate(delay, __func__, figure, {percent});
}

void RunLive2dExpression(Millis delay, Text figure, int expression, bool blend, Millis fade_in,
                         Millis fade_out) {
  // The arguments go out in the order of the parameters, with no names attached, so their order is
  // the only thing that tells the two fades apart.
  Operate(delay, __func__, figure, {expression, blend, fade_in, fade_out});
}

void RunLive2dMotion(Millis delay, Text figure, int motion, Millis fade_in, Millis fade_out,
                     int loops) {
  Operate(delay, __func__, figure, {motion, fade_in, fade_out, loops});
}

void SetLive2dPhysicsOn(Millis delay, Text figure, bool on) {
  Operate(delay, __func__, figure, {on});
}

void SetLive2dPhysicsAcceleration(Millis delay, Text figure, Millis duration, double x, double y) {
  Operate(delay, __func__, figure, {duration, x, y});
}

void SetLive2dEyeBlinkEnable(Millis delay, Text figure, bool on) {
  Operate(delay, __func__, figure, {on});
}

void SetLive2dFaceDragEnable(Millis delay, Text figure, bool on) {
  Operate(delay, __func__, figure, {on});
}

}  // namespace sortie::host
