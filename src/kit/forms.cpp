/*
 * Creates the screen-sized layers on which other nodes are drawn. CreateMainForms spreads the
 * forms over the bottom, middle and root layers.
 */
#include "kit/forms.h"

namespace sortie {

Node FullScreen(Millis time, Text name, Text parent, Text colour) {
  return Layer(time, name, parent, colour, ScreenWidth(), ScreenHeight()).Pos(0, 0).Anchor(0, 0);
}

Node Backdrop(Text name, Text parent, Text colour, double z) {
  return FullScreen(0, name, parent, colour).TakeTouches().Z(z);
}

// Sets no anchor, unlike FullScreen, so the one that Layer gives stays in force.
Node CreateForm(Text form, Text host_layer, double z) {
  return Layer(0, form, host_layer, kClearColour, ScreenWidth(), ScreenHeight()).Pos(0, 0).Z(z);
}

void CreateMainForms() {
  CreateForm(kJuniorForm, kBottomLayer, 100);
  CreateForm(kSeniorForm, kMiddleLayer, 100);
  CreateForm(kDialogForm, kMiddleLayer, 100);
  CreateForm(kMainForm, kRootLayer, 100);
}

}  // namespace sortie
