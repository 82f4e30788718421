/*
 * Turns what a player does into touches on scene nodes, which raise the nodes' mouse events. A tap
 * searches the tree for the topmost node under the point, while typing and the back key reach a
 * node by its name. The reactions to UI messages maintain the stack and the lock that
 * BackKey::Press reads.
 */
#include "headless/scene/player_input.h"

#include <algorithm>

#include "base/lists.h"
#include "headless/clock.h"
#include "headless/host.h"
#include "host/texts.h"
#include "protocol/ui_messages.h"

namespace sortie::headless {
namespace {

const Reaction kPush(Select(UI_PUSH_BACK_BUTTON), [](const Event& event) {
  TextList& stack = Service<BackKey>().stack;
  const std::string control = event.params["BackButton"].String();
  // Erasing first moves a known name to the top: with a, b on the stack, pushing a gives b, a.
  std::erase(stack, control);
  stack.push_back(control);
});

const Reaction kPop(Select(UI_POP_BACK_BUTTON), [](const Event&) {
  if (TextList& stack = Service<BackKey>().stack; !stack.empty()) stack.pop_back();
});

// A flag and not a count: one unlock undoes several locks.
const Reaction kLock(Select(UI_BACK_KEY_LOCK),
                     [](const Event&) { Service<BackKey>().locked = true; });
const Reaction kUnlock(Select(UI_BACK_KEY_UNLOCK),
                       [](const Event&) { Service<BackKey>().locked = false; });

// From the parent's space to the node's own. Rotation is left out of account.
Point2D Inside(const SceneNode& node, Point2D point) {
  const Point2D extent = node.Extent();
  // Undoes one step of ScreenPosition: with x 100, scale 50, width 80 and anchor 50, a point at
  // 110 becomes 10 * 2 + 40 = 60.
  return {(point.x - node.x) * 100 / node.scale_x + extent.x * node.anchor.x / 100,
          (point.y - node.y) * 100 / node.scale_y + extent.y * node.anchor.y / 100};
}

bool Takes(const SceneNode& node, Point2D point) {
  const Point2D extent = node.Extent();
  return (node.kind == "button" || node.takes_touches || !node.events.empty()) && point.x >= 0 &&
         point.x < extent.x && point.y >= 0 && point.y < extent.y;
}

SceneNode* TopmostTaker(std::vector<SceneNode*> siblings, Point2D point) {
  // Equal z keeps the child order, so the backward walk meets the later child first.
  std::ranges::stable_sort(siblings, {}, &SceneNode::z);
  for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
    SceneNode& node = *Service<Scene>().Find((*sibling)->name);
    // Skips the whole subtree, and keeps Inside from dividing by a zero scale.
    if (!node.visible || node.scale_x == 0 || node.scale_y == 0) continue;
    const Point2D inside = Inside(node, point);
    // Children are asked before the parent's own bounds are tested, as they may stick out of it.
    if (SceneNode* child = TopmostTaker(node.children, inside)) return child;
    if (Takes(node, inside)) return &node;
  }
  return nullptr;
}

}  // namespace

void Tap(Point2D point) {
  Scene& scene = Service<Scene>();
  SceneNode* taker = TopmostTaker(scene.Layers(), point);
  if (!taker) return;
  const std::string name = taker->name;
  const std::uint64_t serial = taker->serial;
  for (const TouchPhase phase : {kPress, kClick}) {
    taker = scene.Find(name);
    // The press may have removed the node or put a new one under its name. The serial tells the
    // two apart, and the new one gets no click.
    if (!taker || taker->serial != serial) return;
    scene.Touch(*taker, phase, {}, point);
    // Lets the press be handled before the click is sent.
    Service<Clock>().RunFor(0);
  }
}

Point2D MiddleOf(const SceneNode& node) {
  SceneNode middle;
  // A throwaway child at the middle makes ScreenPosition apply the node's own scale and anchor
  // too.
  middle.parent = Service<Scene>().Find(node.name);
  middle.x = node.Extent().x / 2;
  middle.y = node.Extent().y / 2;
  return middle.ScreenPosition();
}

bool Touch(Text node, TouchPhase phase, const Params& params) {
  SceneNode* touched = Service<Scene>().Find(node);
  if (touched) Service<Scene>().Touch(*touched, phase, params);
  return touched != nullptr;
}

bool TypeInto(Text node, Text text) {
  Scene& scene = Service<Scene>();
  SceneNode* box = scene.Find(node);
  if (!box || box->kind != "input") return false;

  TextList characters = SplitUtf8Character(text);
  // Operate stored the limit under the name of the host function. It counts characters, not bytes,
  // and 0 or less cuts nothing.
  const Id limit = First(box->settings["SetInputLabelLimit"].Ids());
  if (limit > 0 && limit < GetArraySize(characters))
    characters.resize(static_cast<std::size_t>(limit));
  scene.Touch(*box, kEditBegin);
  box->text = JoinSplitString(characters, "");
  scene.Touch(*box, kEditEnd);
  return true;
}

// The Type that came with a push may be left over from an earlier one, so the node's own events
// decide between a click and a press.
void BackKey::Press() {
  if (locked) return;
  Scene& scene = Service<Scene>();
  for (auto name = stack.rbegin(); name != stack.rend(); ++name) {
    // Names of vanished nodes are passed over. The first node found ends the search, even if it
    // has neither event.
    if (SceneNode* control = scene.Find(*name)) {
      if (!scene.Touch(*control, kClick)) scene.Touch(*control, kPress);
      return;
    }
  }
}

}  // namespace sortie::headless
