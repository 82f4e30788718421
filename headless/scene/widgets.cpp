/*
 * Creates the richer controls, such as rich text, input boxes, progress bars, masks and scroll
 * views, and changes their settings. Each creation goes through Spawn, with the parent as argument
 * 0, and each change through Operate, so both take effect when due and are logged. Small functions
 * copy the logged arguments into the node by index, which ties the order of an argument list to
 * the function that reads it. Values that no such function reads stay in the log or the node's
 * settings.
 */
#include "host/widgets.h"

#include <cmath>

#include "headless/clock.h"
#include "headless/host.h"
#include "headless/scene/scene.h"

namespace sortie::host {
namespace {

using namespace headless;

constexpr double kPlainFontSize = 20;

void ShowPicture(SceneNode& node, const Entry& call) { node.picture = call.args[1].String(); }

// Width and height must follow the parent directly in the argument list.
void Frame(SceneNode& node, const Entry& call) {
  node.size = {call.args[1].Number(), call.args[2].Number()};
}

// Sets the bar to its starting value and then starts an action towards the target, so a bar that
// stood elsewhere jumps to the start first.
void RunBar(SceneNode& bar, const Entry& call) {
  const double to = call.args[1].Number();
  bar.percent = call.args[0].Number();
  const Millis duration = GetProgressBarMovieTime(bar.percent, to, call.args[2].Number());
  bar.motion.Start({CreateProgressBarValueChangeUIAction(duration, kTo, to)}, 0,
                   Service<Clock>().Now());
}

}  // namespace

// The font size is set because Extent measures text only when it is above 0.
void CreatePictureLabelByResource(Millis delay, Text node, Text parent, Text text, Text font) {
  Spawn(delay, __func__, node, "picture label", {parent, text, font},
        [](SceneNode& label, const Entry& call) {
          label.text = call.args[1].String();
          label.font = call.args[2].String();
          label.font_size = kPlainFontSize;
        });
}

void CreateRichText(Millis delay, Text node, Text parent, Text text, double wrap_width,
                    double spacing) {
  Spawn(delay, __func__, node, "rich text", {parent, text, wrap_width, spacing},
        [](SceneNode& label, const Entry& call) {
          label.text = call.args[1].String();
          // The width doubles as the wrap width in MeasureText. The height stays 0 and so follows
          // from the number of lines.
          label.size.x = call.args[2].Number();
          label.font_size = kPlainFontSize;
        });
}

// Extent measures the text anew each time, so a label without a fixed size takes on that of the
// new text.
void SetLabelText(Millis delay, Text node, Text text) {
  Operate(delay, __func__, node, {text},
          [](SceneNode& label, const Entry& call) { label.text = call.args[0].String(); });
}

// A side of 0 goes back to the measured one, and a width above 0 also wraps the text.
void SetLabelSize(Millis delay, Text node, double width, double height) {
  Operate(delay, __func__, node, {width, height}, [](SceneNode& label, const Entry& call) {
    label.size = {call.args[0].Number(), call.args[1].Number()};
  });
}

void CreateInputLabel(Millis delay, Text node, Text parent, Text picture, double width,
                      double height) {
  // TypeInto accepts a node by this kind. The picture comes last because Frame expects the size at
  // 1 and 2, and it is recorded without being shown on the node.
  Spawn(delay, __func__, node, "input", {parent, width, height, picture}, Frame);
}

std::string GetLabelText(Text node) {
  // A handler can still read what was typed into a box it has just removed.
  const SceneNode* label = Service<Scene>().FindEvenIfRemoved(node);
  return label ? label->text : "";
}

void CreateProgressBarByResource(Millis delay, Text node, Text parent, Text background, Text fill) {
  // The node's picture is the fill, so Extent measures the bar by it. The background is just
  // recorded.
  Spawn(delay, __func__, node, "bar", {parent, background, fill},
        [](SceneNode& bar, const Entry& call) { bar.picture = call.args[2].String(); });
}

void SetProcessBarValue(Millis delay, Text node, double percent) {
  Operate(delay, __func__, node, {percent},
          [](SceneNode& bar, const Entry& call) { bar.percent = call.args[0].Number(); });
}

// Without a fixed size, the bar's extent changes along with the fill.
void SetProgressBarProgressSprite(Millis delay, Text node, Text fill) {
  Operate(delay, __func__, node, {fill},
          [](SceneNode& bar, const Entry& call) { bar.picture = call.args[0].String(); });
}

void SetProgressBarMovie(Millis delay, Text node, double from, double to, Millis full_run) {
  Operate(delay, __func__, node, {from, to, full_run}, RunBar);
}

void SetProgressBarMovieWithSetMod(Millis delay, Text node, double from, double to, Millis full_run,
                                   bool wrap) {
  // RunBar reads the first three arguments, so the wrap flag is recorded and does not alter the
  // movement.
  Operate(delay, __func__, node, {from, to, full_run, wrap}, RunBar);
}

// The full run is the time for 100 points: from 20 to 70 with a full run of 1000 takes 500. The
// direction does not matter, and equal values take no time.
Millis GetProgressBarMovieTime(double from, double to, Millis full_run) {
  return std::abs(to - from) * full_run / 100;
}

void CreateMaskedSprite(Millis delay, Text node, Text parent, Text mask_picture, Text mask_node) {
  Spawn(delay, __func__, node, "masked sprite", {parent, mask_picture, mask_node},
        [](SceneNode& sprite, const Entry& call) {
          // The mask becomes a child of the sprite and gets no log entry of its own. If it cannot
          // be created, for instance with an empty name, the sprite stays without one.
          if (SceneNode* mask = Service<Scene>().Create(call.args[2].String(), sprite.name, "mask"))
            ShowPicture(*mask, call);
        });
}

void CreateMaskedSpriteWithoutMask(Millis delay, Text node, Text parent) {
  Spawn(delay, __func__, node, "masked sprite", {parent});
}

// The mask is the node being created and the sprite its parent, so a mask of the same name is
// replaced.
void SetMask(Millis delay, Text mask_node, Text masked_sprite, Text picture) {
  Spawn(delay, __func__, mask_node, "mask", {masked_sprite, picture}, ShowPicture);
}

void CreateScrollView(Millis delay, Text node, Text parent, double width, double height,
                      Text background, double content_width, double content_height) {
  Spawn(delay, __func__, node, "scroll view",
        {parent, width, height, background, content_width, content_height},
        [](SceneNode& view, const Entry& call) {
          Frame(view, call);
          view.anchor = {0, 0};
          // Kept apart from the node's size, which is that of the visible window, so Extent does
          // not include the content.
          view.settings.Set("content size", BoxList{call.args[4], call.args[5]});
        });
}

void CreateTileView(Millis delay, Text node, Text parent, double width, double height) {
  Spawn(delay, __func__, node, "tile view", {parent, width, height}, Frame);
}

void CreateParticlelByResourceTag(Millis delay, Text node, Text parent, Text particle) {
  Spawn(delay, __func__, node, "particles", {parent, particle}, ShowPicture);
}

// Nothing is copied into the node, so the line values are found in the log entry and the node's
// extent stays zero.
void CreateDifussionLineUINode(Millis delay, Text node, Text parent, double style, double count,
                               double length, double angle, double arc_from, double arc_to) {
  Spawn(delay, __func__, node, "speed lines",
        {parent, style, count, length, angle, arc_from, arc_to});
}

// The rest changes only how a node looks or feels, so the node just remembers it.

void SetLabelStrokeColor(Millis delay, Text node, Text colour) {
  Operate(delay, __func__, node, {colour});
}

void SetLabelStrokeSize(Millis delay, Text node, double width) {
  Operate(delay, __func__, node, {width});
}

void setAlignment(Millis delay, Text node, Axis axis, int alignment) {
  Operate(delay, __func__, node, {axis, alignment});
}

void SetPictureWaveShow(Millis delay, Text node, Millis interval, double height, double spacing) {
  Operate(delay, __func__, node, {interval, height, spacing});
}

// TypeInto does not check this rule; it applies the limit alone.
void SetInputLabelRule(Millis delay, Text node, int rule, int value) {
  Operate(delay, __func__, node, {rule, value});
}

void SetInputLabelLimit(Millis delay, Text node, double characters) {
  // TypeInto looks this value up by the function's name, so renaming the function here means
  // changing the key there.
  Operate(delay, __func__, node, {characters});
}

// Tap goes by z and child order and does not consult this priority.
void SetButtonAnswerPriority(Millis delay, Text node, double priority) {
  Operate(delay, __func__, node, {priority});
}

void SetButtonCancelTouchWhenLongTouch(Millis delay, Text node, bool cancel) {
  Operate(delay, __func__, node, {cancel});
}

// Tap sends the click right after the press, whatever delay is stored here.
void SetButtonClickDelay(Millis delay, Text node, Millis click_delay) {
  Operate(delay, __func__, node, {click_delay});
}

void SetButtonSuspendDragRange(Millis delay, Text node, double width, double height) {
  Operate(delay, __func__, node, {width, height});
}

void SetButtonMoveNotProcessRelease(Millis delay, Text node) { Operate(delay, __func__, node, {}); }

void setButtonTouchDownNotStopTransfer(Millis delay, Text node) {
  Operate(delay, __func__, node, {});
}

void SetProgressBarReverseShow(Millis delay, Text node, bool from_the_right) {
  Operate(delay, __func__, node, {from_the_right});
}

void SetProgressBarHideBackGround(Millis delay, Text node, bool hidden) {
  Operate(delay, __func__, node, {hidden});
}

void SetScrollViewDirection(Millis delay, Text node, int direction) {
  Operate(delay, __func__, node, {direction});
}

void SetScrollViewShowZone(Millis delay, Text node, int zone) {
  Operate(delay, __func__, node, {zone});
}

// The offset is not added to the children's positions, so ScreenPosition gives them as if
// unscrolled.
void SetScrollViewContentOffset(Millis delay, Text node, Axis axis, double offset) {
  Operate(delay, __func__, node, {axis, offset});
}

void LockScrollViewDrag(Millis delay, Text node, bool locked) {
  Operate(delay, __func__, node, {locked});
}

void SetTileViewTileSize(Millis delay, Text node, double width, double height) {
  Operate(delay, __func__, node, {width, height});
}

// The node stays in the tree until it is removed.
void SetParticleSystemStop(Millis delay, Text node) { Operate(delay, __func__, node, {}); }

}  // namespace sortie::host
