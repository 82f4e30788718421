// The end of a destroyed unit's close-up. Base and image stay, out of sight, until they are
// removed.
#pragma once

#include "battle/close_up.h"
#include "host/geometry.h"

namespace sortie::battle {

struct Wreck {
  // Takes the close-up on the image layer or, when there is none, the portrait on the play layer.
  static Wreck Of(Unit unit);

  // Burns, smokes and falls off the screen.
  void Crash() const;
  // Blows up, then sinks.
  void Explode() const;

  CloseUp close_up;
  // Where on the image the fire shows.
  Point2D fire_spot;
};

// The close-up fades out while its image goes down.
void Sink(Millis time, const CloseUp& close_up);

}  // namespace sortie::battle
