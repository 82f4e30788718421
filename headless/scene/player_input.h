// What the player can do: touch a node, type into a box, press the back key.
#pragma once

#include "headless/params.h"
#include "host/scene.h"

namespace sortie::headless {

// False when the node is not there. A node without an event for the phase takes the touch and
// raises nothing.
bool Touch(Text node, TouchPhase phase, const Params& params = {});
// Replaces the box's text, up to its limit. False when there is no such input box.
bool TypeInto(Text node, Text text);

struct BackKey {
  // Top last. A name stands on it once.
  TextList stack;
  bool locked = false;

  void Press();
};

}  // namespace sortie::headless
