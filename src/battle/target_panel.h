// The column of heads that stands for the targets of an area attack.
#pragma once

#include "battle/side.h"
#include "kit/node.h"

namespace sortie::battle {

// The flow group of the heads in their panel.
inline constexpr Id kTargetHeadGroup = 2;

// The empty panel, which has no height of its own.
Node TargetPanel(Text name, Text parent);
// The unit's framed head, facing the way that `side` faces. TargetHead gives its name.
void AddTargetHead(Text panel, Unit unit, Side side, double x, double scale);

}  // namespace sortie::battle
