// The caps and the tracer that a skill's tags put on its shell in a duel.
#pragma once

#include "battle/shots/shot.h"

namespace sortie::battle::shots {

struct Decorations {
  // Stands for the shell: the offsets count from the middle of this picture's right edge.
  Text reference_picture;
  Point2D ballistic_cap;
  Point2D piercing_cap;
  Point2D tracer;
  // Of the piercing cap and the tracer.
  double scale = 100;
  // Builds whose `MIRVA_VER` is "4" want the ballistic cap right on the edge.
  bool heeds_build = false;
};

// They are the shell's children, and come and go with it.
void Decorate(const Shot& shot, const Node& shell, const Decorations& look);

}  // namespace sortie::battle::shots
