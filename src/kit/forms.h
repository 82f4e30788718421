// The layers that screens and panels stand on.
#pragma once

#include "kit/node.h"
#include "protocol/forms.h"

namespace sortie {

inline constexpr Text kClearColour = "IC_013";

// A layer of the screen's size, in the corner of its parent.
Node FullScreen(Millis time, Text name, Text parent, Text colour);
// A layer that covers the screen and keeps every touch from what lies below.
Node Backdrop(Text name, Text parent, Text colour, double z);

Node CreateForm(Text form, Text host_layer, double z);
// The junior, senior, dialog and main forms. Those that exist keep their children.
void CreateMainForms();

}  // namespace sortie
