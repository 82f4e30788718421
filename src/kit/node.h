// The node builder. It only makes the plain host calls, in the order written:
//
//   Sprite(arrival, name, parent, "gbd-001").Pos(aim).Z(800).Scale(80).RemoveAt(arrival + 800);
//   Node(base).At(700).Run({ScaleTo(150, 110), ScaleTo(150, 100)});
#pragma once

#include "base/text.h"
#include "host/scene.h"
#include "host/widgets.h"
#include "kit/motion.h"

namespace sortie {

// Holder() passes this to Sprite(), which makes a holder an ordinary sprite node that takes the
// same setters.
inline constexpr Text kBlankPicture = "tm-001";
inline constexpr Text kBaseFont = "BaseFont_1";

// A node's name and the moment at which the calls made through it take effect.
class Node {
 public:
  // Copies the name, so the Node does not depend on the caller's string. Being explicit, it keeps
  // a bare name from turning into a Node with moment 0 unnoticed.
  explicit Node(Text name, Millis time = 0) : name_(name), time_(time) {}

  const std::string& name() const { return name_; }
  Millis time() const { return time_; }
  // Implicit, so that a Node can be given directly as the parent of another one, as in Label(time,
  // name, base, ...).
  operator Text() const { return name_; }

  // The same node at another moment.
  Node At(Millis time) const { return Node(name_, time); }
  // Relative to this Node's moment, where At() is absolute: from moment 200, After(300) gives 500
  // and At(300) gives 300. Both return a new Node and leave this one alone.
  Node After(Millis wait) const { return At(time_ + wait); }

  const Node& Pos(double x, double y) const;
  const Node& Pos(Point2D point) const { return Pos(point.x, point.y); }
  const Node& Anchor(double x, double y) const;
  const Node& Z(double z) const;
  const Node& Scale(double both) const { return Scale(both, both); }
  // Makes two host calls, x before y, so Scale(80) ends as ScaleX(80) and then ScaleY(80).
  const Node& Scale(double x, double y) const { return ScaleX(x).ScaleY(y); }
  const Node& ScaleX(double percent) const;
  const Node& ScaleY(double percent) const;
  const Node& Flip(Axis axis, bool flipped = true) const;
  const Node& Rotate(double degrees) const;
  const Node& Size(double width, double height) const;
  const Node& Fit(double width, double height) const;

  const Node& Opacity(double opacity) const;
  const Node& Visible(bool visible) const;
  const Node& Show() const { return Visible(true); }
  const Node& Hide() const { return Visible(false); }
  const Node& Colour(Text tag) const;
  const Node& State(SpriteState state) const;
  const Node& Picture(Text picture) const;

  const Node& Caption(Text text) const;
  const Node& TextBox(double width, double height = 0) const;
  const Node& Align(int horizontal) const;
  const Node& Outline(double width) const;
  const Node& Outline(double width, Text colour) const;
  const Node& Fill(double percent) const;

  // Frame lists: one pass, or without end.
  const Node& Play(Millis frame_time) const;
  const Node& Loop(Millis frame_time) const;
  const Node& Run(const ActionList& actions, Id tag = 0) const;
  const Node& Stop(Id tag = 0) const;

  const Node& InFlow(Id group) const;
  const Node& Arrange(Id group, FlowMode mode, double gap) const;

  const Node& Keep(Text key, const Box& value) const;
  const Node& OnClick(MouseEventId id) const;
  const Node& OnPress(MouseEventId id) const;
  const Node& TakeTouches(bool takes = true) const;

  // Removes at the Node's own moment. It returns nothing, so it can only end a chain.
  void Remove() const { RemoveAt(time_); }
  const Node& RemoveAt(Millis time) const;

  // Queries answer for now, whatever the node's moment.
  bool Exists() const { return GetUIObjectIsExist(name_); }
  // Reads back what Keep() stored under the same key; Keeps() tells whether there is such a value.
  Box Kept(Text key) const { return GetUINodeStringCustomData(name_, key); }
  bool Keeps(Text key) const { return CheckUINodeStringHasCustomData(name_, key); }

 private:
  std::string name_;
  // An absolute moment, passed unchanged to the host by the setters.
  Millis time_;
};

Node Sprite(Millis time, Text name, Text parent, Text picture);
// A sprite that shows nothing and only carries its children.
Node Holder(Millis time, Text name, Text parent);
Node Frames(Millis time, Text name, Text parent, Text frame_list);
Node Layer(Millis time, Text name, Text parent, Text colour, double width, double height);
Node Label(Millis time, Text name, Text parent, Text text, double size, Text font = kBaseFont);
Node PictureLabel(Millis time, Text name, Text parent, Text text, Text font);
// With the defaults, a button without a caption needs only its first four arguments.
Node Button(Millis time, Text name, Text parent, Text picture, Text caption = "", double size = 0,
            Text font = kBaseFont);
Node ProgressBar(Millis time, Text name, Text parent, Text background, Text fill);

// Asks the host once and copies the name, so the Node goes on naming that node after another
// becomes the current one. Its moment is 0; use At() for a later one.
inline Node ClickedNode() { return Node(GetCurCustomMouseUINode()); }
// A name for a throw-away node.
inline std::string UniqueName(Text prefix) { return prefix + GetOnlyStr(); }

inline double ScreenWidth() { return GetScreenHeightWide(kX); }
inline double ScreenHeight() { return GetScreenHeightWide(kY); }
// Halves as doubles, so an odd size keeps its fraction: 1281 by 720 gives {640.5, 360}.
inline Point2D ScreenCentre() { return {ScreenWidth() / 2, ScreenHeight() / 2}; }
inline double PictureWidth(Text picture) { return GetPictureWideHeight(picture, kX); }
inline double PictureHeight(Text picture) { return GetPictureWideHeight(picture, kY); }
// Measured from the picture's own corner, at its unscaled size.
inline Point2D PictureCentre(Text picture) {
  return {PictureWidth(picture) / 2, PictureHeight(picture) / 2};
}
inline double Distance(Point2D from, Point2D to) {
  return GetPointLength(from.x, from.y, to.x, to.y);
}
// How long one pass of a frame list lasts.
inline Millis PassTime(Text frame_list, Millis frame_time) {
  // Twelve frames at 50 ms last 600. Added to the moment of Play(), this gives the moment for
  // RemoveAt().
  return GetUIListframeNumber(frame_list) * frame_time;
}

}  // namespace sortie
