// Pictures and buttons as large as the screen.
#pragma once

#include "kit/node.h"

namespace sortie::ui {

Node FillScreen(const Node& node);
// An invisible button over the whole screen.
Node TapArea(Millis time, Text name, Text parent);
// The tap area under a popup: a press outside the popup, or the back key, raises `close`.
Node CloseArea(Text name, Text parent, MouseEventId close);

}  // namespace sortie::ui
