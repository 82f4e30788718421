// How the numbers, markers and icons that pop out of a unit move.
#pragma once

#include "base/numbers.h"
#include "kit/motion.h"

namespace sortie::battle {

// A flight to `end` that bulges by a random amount: to the left of the line from `origin` for a
// `lean` of 1, to its right for -1. It starts wherever the node stands.
inline UIAction CurvedFlight(Millis duration, Point2D origin, Point2D end, double lean,
                             double speed) {
  const double along = random(50, 70);
  const double aside = lean * random(40, 60);
  return ArcTo(duration, GetRelativelyPointFrom2Point(origin, end, along, aside), end, speed);
}

// Swells, shrinks a little too far and settles.
inline ActionList Throb() { return {ScaleTo(200, 250), ScaleTo(300, 80), ScaleTo(100, 100)}; }

}  // namespace sortie::battle
