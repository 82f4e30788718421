/*
 * Turns each builder call into one or two host calls, made at once, with the stored moment and
 * name as their first arguments. The setters are const and return the same Node, so a chain runs
 * left to right and leaves the Node unchanged. The free functions at the end create the host node
 * first and then return a Node with the same name and time, so whatever is chained onto them is
 * issued after the creation and for the same moment.
 */
#include "kit/node.h"

namespace sortie {

// Returns a reference to the Node it was called on. Sprite() and its like return temporaries, so
// store the result of a chain as a Node, not as a reference, which would end with the statement.
const Node& Node::Pos(double x, double y) const {
  SetUINodePos(time_, name_, x, y);
  return *this;
}

const Node& Node::Anchor(double x, double y) const {
  SetAnchorPoint(time_, name_, x, y);
  return *this;
}

const Node& Node::Z(double z) const {
  SetPosZ(time_, name_, z);
  return *this;
}

const Node& Node::ScaleX(double percent) const {
  SetScale(time_, name_, kX, percent);
  return *this;
}

const Node& Node::ScaleY(double percent) const {
  SetScale(time_, name_, kY, percent);
  return *this;
}

// One axis per call, so mirroring a node both ways takes two calls.
const Node& Node::Flip(Axis axis, bool flipped) const {
  SetFlip(time_, name_, axis, flipped);
  return *this;
}

const Node& Node::Rotate(double degrees) const {
  SetRotate(time_, name_, degrees);
  return *this;
}

// The host call takes one axis at a time, hence the pair: width goes with kX, height with kY.
const Node& Node::Size(double width, double height) const {
  SetUIWideHeight(time_, name_, kX, width);
  SetUIWideHeight(time_, name_, kY, height);
  return *this;
}

const Node& Node::Fit(double width, double height) const {
  SetScaleFitContentSize(time_, name_, width, height);
  return *this;
}

const Node& Node::Opacity(double opacity) const {
  SetOpacity(time_, name_, opacity);
  return *this;
}

const Node& Node::Visible(bool visible) const {
  SetVisible(time_, name_, visible);
  return *this;
}

const Node& Node::Colour(Text tag) const {
  SetLabelColor(time_, name_, tag);
  return *this;
}

const Node& Node::State(SpriteState state) const {
  SetSpriteState(time_, name_, state);
  return *this;
}

// A Node does not record what kind of widget it names, so the caller has to choose setters that
// suit it. This one makes a button call, Caption() and Outline() make label calls, and Fill() a
// progress bar call.
const Node& Node::Picture(Text picture) const {
  SetButtonImage(time_, name_, picture);
  return *this;
}

const Node& Node::Caption(Text text) const {
  SetLabelText(time_, name_, text);
  return *this;
}

const Node& Node::TextBox(double width, double height) const {
  SetLabelSize(time_, name_, width, height);
  return *this;
}

// Passes only the kX axis, so vertical alignment is not touched here.
const Node& Node::Align(int horizontal) const {
  setAlignment(time_, name_, kX, horizontal);
  return *this;
}

const Node& Node::Outline(double width) const {
  SetLabelStrokeSize(time_, name_, width);
  return *this;
}

// Sets both width and colour, while the overload above leaves the stroke colour as it was.
const Node& Node::Outline(double width, Text colour) const {
  SetLabelStrokeSize(time_, name_, width);
  SetLabelStrokeColor(time_, name_, colour);
  return *this;
}

const Node& Node::Fill(double percent) const {
  SetProcessBarValue(time_, name_, percent);
  return *this;
}

// Differs from Loop() only in the last argument, false here and true there. The time is per frame,
// so PassTime() with the same value tells when the pass ends.
const Node& Node::Play(Millis frame_time) const {
  PlayListFrame(time_, name_, frame_time, 1, false);
  return *this;
}

const Node& Node::Loop(Millis frame_time) const {
  PlayListFrame(time_, name_, frame_time, 1, true);
  return *this;
}

// The tag is what Stop() names later. Both default to 0, so a plain Stop() matches a plain Run().
const Node& Node::Run(const ActionList& actions, Id tag) const {
  SetUINodeAction(time_, name_, actions, tag);
  return *this;
}

const Node& Node::Stop(Id tag) const {
  StopUINodeAction(time_, name_, tag);
  return *this;
}

const Node& Node::InFlow(Id group) const {
  SetUIObjectFunction(time_, name_, {group});
  return *this;
}

const Node& Node::Arrange(Id group, FlowMode mode, double gap) const {
  SetFlowArrange(time_, name_, group, mode, gap);
  return *this;
}

// Stores the value at the Node's moment, whereas Kept() asks about the present. A value kept for a
// later moment should not be expected from a query made straight away.
const Node& Node::Keep(Text key, const Box& value) const {
  SetUINodeStringCustomData(time_, name_, key, value);
  return *this;
}

const Node& Node::OnClick(MouseEventId id) const {
  SetUINodeEventId(time_, name_, kClick, id);
  return *this;
}

const Node& Node::OnPress(MouseEventId id) const {
  SetUINodeEventId(time_, name_, kPress, id);
  return *this;
}

const Node& Node::TakeTouches(bool takes) const {
  SetLayerTouch(time_, name_, takes);
  return *this;
}

// Takes an absolute moment and ignores time_: Node(name, 200).RemoveAt(1000) removes at 1000, not
// at 1200.
const Node& Node::RemoveAt(Millis time) const {
  RemoveUINode(time, name_, true);
  return *this;
}

Node Sprite(Millis time, Text name, Text parent, Text picture) {
  CreateUINodeSpriteByResourceTag(time, name, parent, picture);
  return Node(name, time);
}

Node Holder(Millis time, Text name, Text parent) {
  return Sprite(time, name, parent, kBlankPicture);
}

Node Frames(Millis time, Text name, Text parent, Text frame_list) {
  CreateUINodeListFrameByResourceTag(time, name, parent, frame_list);
  return Node(name, time);
}

Node Layer(Millis time, Text name, Text parent, Text colour, double width, double height) {
  CreateLayer(time, name, parent, colour, width, height);
  return Node(name, time);
}

// Here the size comes before the font, so that the font can have a default; the host call wants
// the font first. Keep the swap when changing either list.
Node Label(Millis time, Text name, Text parent, Text text, double size, Text font) {
  CreateUINodeLabelByResourceTag(time, name, parent, text, font, size);
  return Node(name, time);
}

Node PictureLabel(Millis time, Text name, Text parent, Text text, Text font) {
  CreatePictureLabelByResource(time, name, parent, text, font);
  return Node(name, time);
}

// Swaps size and font for the host in the same way as Label().
Node Button(Millis time, Text name, Text parent, Text picture, Text caption, double size,
            Text font) {
  CreateUINodeButtonByResourceTag(time, name, parent, picture, caption, font, size);
  return Node(name, time);
}

Node ProgressBar(Millis time, Text name, Text parent, Text background, Text fill) {
  CreateProgressBarByResource(time, name, parent, background, fill);
  return Node(name, time);
}

}  // namespace sortie
