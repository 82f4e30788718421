// What the player can do: touch a node, type into a box, press the back key.
#pragma once

#include "headless/params.h"
#include "headless/scene/scene.h"

namespace sortie::headless {

// Reaches the node by its name, whatever lies over it. False when the node is not there. A node
// without an event for the phase takes the touch and raises nothing.
bool Touch(Text node, TouchPhase phase, const Params& params = {});
// A finger goes down and up on a point of the screen. The topmost visible button, or node that
// takes touches, gets the press and then the click; nothing below it gets either.
void Tap(Point2D point);
// The middle of the node, on the screen.
Point2D MiddleOf(const SceneNode& node);
// Replaces the box's text, up to its limit. False when there is no such input box.
bool TypeInto(Text node, Text text);

struct BackKey {
  // Top last. A name stands on it once.
  TextList stack;
  bool locked = false;

  void Press();
};

}  // namespace sortie::headless
