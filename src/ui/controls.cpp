/*
 * Works out positions from percentages and builds the buttons, tap areas and lists that screens
 * share. Settings for a button are made at the button's own time, so one that appears later gets
 * them then. Buttons meant for the back key are registered by name, just before they are created.
 */
#include "ui/controls.h"

#include "base/numbers.h"
#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::ui {

// Within(picture, 50, 100) is the middle of the picture's upper edge, counted from its bottom-left
// corner.
Point2D Within(Text picture, double across, double up) {
  return {percentOf(PictureWidth(picture), across), percentOf(PictureHeight(picture), up)};
}

Point2D OnScreen(double across, double up) {
  return {percentOf(ScreenWidth(), across), percentOf(ScreenHeight(), up)};
}

void ForgiveSlips(const Node& button) {
  SetButtonSuspendDragRange(button.time(), button, 15000, 15000);
}

void SteadyClicks(const Node& button) {
  SetButtonClickDelay(button.time(), button, kClickDelay);
  ForgiveSlips(button);
}

void LetDragsThrough(const Node& button) {
  setButtonTouchDownNotStopTransfer(button.time(), button);
  SetButtonMoveNotProcessRelease(button.time(), button);
}

void DrawBackButton(const Node& parent, MouseEventId back) {
  const std::string name = parent + "_BackBT";
  PushBackButton(name);
  SteadyClicks(Button(0, name, parent, "zj-020").Pos(ScreenWidth() - 70000, 60000).OnClick(back));
}

// The anchor has to be the corner as well, or the node would be centred on the point 0, 0.
Node FillScreen(const Node& node) {
  return node.Size(ScreenWidth(), ScreenHeight()).Anchor(0, 0).Pos(0, 0);
}

Node TapArea(Text name, Text parent, Millis time) {
  return Button(time, name, parent, kBlankPicture)
      .Size(ScreenWidth(), ScreenHeight())
      .Pos(ScreenCentre());
}

Node CloseArea(Text name, Text parent, MouseEventId close) {
  param::Type.Set("PressDown");
  PushBackButton(name);
  return TapArea(name, parent).OnPress(close);
}

// The view is as wide as its content, so only the height leaves anything to scroll.
Node VerticalList(Text name, Text parent, double width, double height, double content_height) {
  CreateScrollView(0, name, parent, width, height, kBlankPicture, width, content_height);
  SetScrollViewShowZone(0, name, 3);
  SetScrollViewDirection(0, name, 1);
  return Node(name).Anchor(0, 100);
}

}  // namespace sortie::ui
