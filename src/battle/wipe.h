// The black strips that sweep over a change of scene.
#pragma once

#include "kit/node.h"

namespace sortie::battle {

inline constexpr Millis kWipeTime = 1100;

Node WipeStrip(Millis time, Text name, Text parent, double x_scale, Point2D position);

struct Sweep {
  double from;
  // 1 to the right, -1 to the left.
  double heading;
  double x_scale;
};
// A strip with a second one as its `tail` travels three screens. Nothing removes the pair.
Node SweepWipe(Millis start, Text name, Text tail, Text parent, const Sweep& sweep);

}  // namespace sortie::battle
