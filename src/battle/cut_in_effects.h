// The touches that the cut-ins of ordinary skills and of MO skills have in common.
#pragma once

#include "kit/node.h"

namespace sortie::battle {

// Hair and body swing twice, as after a sudden stop at the figure's moment.
void SwingToRest(const Node& figure);

// It stands above the whole battle frame and swallows every touch. Returns when it is gone.
Millis WhiteFlash(Millis time);

}  // namespace sortie::battle
