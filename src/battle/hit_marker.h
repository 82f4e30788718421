// The marker that flies off a shot which did not land fully, and the target's way of evading it.
#pragma once

#include "host/types.h"

namespace sortie::battle {

// What the handlers of FX_HIT_RESULT_MARKER differ in.
struct MarkerOptions {
  Text fall_picture;
  Text lift_picture;
  // Shows FALL and LIFT on the attacker's side, since they are faults of the aim.
  bool blames_attacker = false;
  // Dims the close-up's name label also under an effect type that draws no marker.
  bool always_dims_label = false;
};

// The whole handler.
void MarkHitResult(const MarkerOptions& options);

}  // namespace sortie::battle
