/*
 * Builds screen-sized nodes in layers: CloseArea adds a press event to TapArea, which stretches a
 * button through FillScreen.
 */
#include "ui/tap_area.h"

#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::ui {

Node FillScreen(const Node& node) {
  return node.Size(ScreenWidth(), ScreenHeight()).Anchor(0, 0).Pos(0, 0);
}

Node TapArea(Millis time, Text name, Text parent) {
  return FillScreen(Button(time, name, parent, kBlankPicture));
}

Node CloseArea(Text name, Text parent, MouseEventId close) {
  param::Type.Set("PressDown");
  // Ties the back key to the name TapArea gives the button below.
  PushBackButton(name);
  return TapArea(0, name, parent).OnPress(close);
}

}  // namespace sortie::ui
