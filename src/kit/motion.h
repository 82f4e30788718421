// Short names for the host's actions: node.Run({MoveBy(150, 0, 9000), FadeOut(300)}).
#pragma once

#include "host/actions.h"

namespace sortie {

// With kTo the node ends at the given point wherever it starts; with kBy the values are added to
// its position. From x = 100, MoveTo 150 ends at 150 and MoveBy 150 at 250.
inline UIAction MoveTo(Millis ms, double x, double y) {
  return CreateUIActionMove(ms, kTo, x, y, false);
}
inline UIAction MoveTo(Millis ms, Point2D point) { return MoveTo(ms, point.x, point.y); }
inline UIAction MoveBy(Millis ms, double x, double y) {
  return CreateUIActionMove(ms, kBy, x, y, false);
}

inline UIAction AccelerateTo(Millis ms, Point2D point, double speed) {
  return CreateAccelerationUIAction(ms, kTo, point.x, point.y, speed);
}
inline UIAction AccelerateBy(Millis ms, double x, double y, double speed) {
  return CreateAccelerationUIAction(ms, kBy, x, y, speed);
}
// An accelerated flight that bends toward one point on its way.
inline UIAction ArcTo(Millis ms, Point2D bend, Point2D end, double speed) {
  // Both control points are the same, which pulls the curve strongly toward `bend` without
  // reaching it. With start and end at y = 0 and the bend at 80000, the curve peaks at 60000,
  // three quarters of the way.
  return CreateAccelerateBezier(ms, kTo, bend, bend, end, speed);
}

inline UIAction ScaleTo(Millis ms, double x, double y) {
  return CreateUIActionScale(ms, kTo, x, y, false);
}
// Both axes end at the same scale, even if they differed before.
inline UIAction ScaleTo(Millis ms, double both) { return ScaleTo(ms, both, both); }
inline UIAction ScaleBy(Millis ms, double x, double y) {
  return CreateUIActionScale(ms, kBy, x, y, false);
}

inline UIAction RotateTo(Millis ms, double degrees) {
  return CreateUIActionRotate(ms, kTo, degrees, false);
}
inline UIAction RotateBy(Millis ms, double degrees) {
  return CreateUIActionRotate(ms, kBy, degrees, false);
}

inline UIAction FadeTo(Millis ms, double opacity) { return CreateUIActionFateTo(ms, opacity); }
inline UIAction FadeIn(Millis ms) { return CreateUIActionFateIn(ms); }
inline UIAction FadeOut(Millis ms) { return CreateUIActionFateOut(ms); }

inline UIAction Pause(Millis ms) { return CreateUIActionDelayTime(ms); }
// The false flag makes `times` count; Forever passes true instead.
inline UIAction Repeat(double times) { return CreateUIActionRepeat(times, false); }
// The host ignores the count of an endless repeat.
inline UIAction Forever(double count = 0) { return CreateUIActionRepeat(count, true); }

}  // namespace sortie
