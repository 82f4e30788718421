/*
 * Lays a strip across the scene and moves it sideways by three screen widths, in the direction
 * given by the heading's sign.
 */
#include "battle/wipe.h"

namespace sortie::battle {

Node WipeStrip(Millis time, Text name, Text parent, double x_scale, Point2D position) {
  return Sprite(time, name, parent, "zd-030").Anchor(0, 0).ScaleX(x_scale).Pos(position).Z(900);
}

Node SweepWipe(Millis start, Text name, Text tail, Text parent, const Sweep& sweep) {
  const Node strip = WipeStrip(start, name, parent, sweep.x_scale, {sweep.from, 0});
  // The tail is a child of the strip, so the single move below carries both.
  WipeStrip(start, tail, strip, -100, {5000, 0});
  return strip.Run({MoveBy(kWipeTime, 3 * ScreenWidth() * sweep.heading, 0)});
}

}  // namespace sortie::battle
