/*
 * Owns the scene's nodes by name and keeps the tree that links them by plain pointers. Host calls
 * arrive at Operate or Spawn, which wait until the call is due, find or create the node, apply the
 * change and then log the call on the timeline. Movement is worked in lazily: Find advances a
 * node's actions, so a node must be looked up before its pose is read. Nodes removed on request
 * move to a separate list, where their addresses stay valid until ForgetRemoved.
 */
#include "headless/scene/scene.h"

#include <algorithm>
#include <cmath>

#include "base/lists.h"
#include "headless/boxes.h"
#include "headless/clock.h"
#include "headless/host.h"
#include "host/texts.h"
#include "protocol/forms.h"
#include "protocol/mouse_events.h"

namespace sortie::headless {
namespace {

constexpr Text kHostLayer = "host layer";
// Create lets these keep their children when they are made anew.
constexpr Text kForms[] = {kMainForm, kJuniorForm, kSeniorForm, kDialogForm, kNoviceForm};

// No font is loaded: a wide character is one em, any other half of one.
Point2D MeasureText(const SceneNode& label) {
  const double em = label.font_size * 1000;
  const double wrap = label.size.x;
  double widest = 0;
  double line = 0;
  double lines = 1;
  for (const std::string& character : SplitUtf8Character(label.text)) {
    const double advance = character.size() > 2 ? em : em / 2;
    // With an em of 20 and a wrap of 50, three wide characters reach 20 and 40, then break before
    // 60: two lines, 40 wide. A character wider than the wrap still gets a line of its own, as an
    // empty line does not break.
    if (character == "\n" || (wrap > 0 && line > 0 && line + advance > wrap)) {
      ++lines;
      line = 0;
    }
    if (character != "\n") widest = std::max(widest, line += advance);
  }
  return {widest, lines * em};
}

template <class Work>
void WhenDue(Millis delay, Work work) {
  // Runs before the caller goes on, so a node created without delay is there for the next call.
  if (Clock::ToNanos(delay) == 0) return work();
  Service<Clock>().After(delay, Clock::kNodeOperation, std::move(work), Clock::kQueued);
}

}  // namespace

Point2D SceneNode::Extent() const {
  if (kind == kHostLayer) return {GetScreenHeightWide(kX), GetScreenHeightWide(kY)};
  Point2D natural;
  if (!picture.empty()) {
    natural = {GetPictureWideHeight(picture, kX), GetPictureWideHeight(picture, kY)};
  } else if (font_size > 0) {
    natural = MeasureText(*this);
  }
  // Each side falls back by itself: a size of 200 by 0 over a picture of 100 by 40 gives 200 by
  // 40.
  return {size.x != 0 ? size.x : natural.x, size.y != 0 ? size.y : natural.y};
}

Point2D SceneNode::ScreenPosition() const {
  Point2D point{x, y};
  for (const SceneNode* above = parent; above; above = above->parent) {
    // Called for its effect: it brings the ancestor's pose up to date before the lines below read
    // it.
    Service<Scene>().Find(above->name);
    const Point2D extent = above->Extent();
    // With the parent at 300, 200 wide, anchor 50 and scale 50, a child at 150 lands on 300 + (150
    // - 100) * 0.5 = 325.
    point.x = above->x + (point.x - extent.x * above->anchor.x / 100) * above->scale_x / 100;
    point.y = above->y + (point.y - extent.y * above->anchor.y / 100) * above->scale_y / 100;
  }
  return point;
}

bool SceneNode::IsWithin(const SceneNode& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Scene::Scene() {
  // Lowest first. The combat data and a new card open over the settlement.
  for (Text name : {kRootLayer, kBattleLayer, kBottomLayer, kMiddleLayer, kNoviceLayer}) {
    // Layers have no parent. Create, Reparent and Remove go by that to keep them from being
    // replaced, moved or removed.
    layers_.push_back(&Add(name, kHostLayer));
    layers_.back()->anchor = {0, 0};
  }
}

SceneNode* Scene::Find(Text name) {
  const auto found = nodes_.find(name);
  if (found == nodes_.end()) return nullptr;
  SceneNode& node = *found->second;
  if (!node.motion.Idle()) node.motion.Advance(node, Service<Clock>().Now());
  return &node;
}

const SceneNode* Scene::FindEvenIfRemoved(Text name) {
  if (const SceneNode* node = Find(name)) return node;
  for (auto node = removed_.rbegin(); node != removed_.rend(); ++node) {
    if ((*node)->name == name) return node->get();
  }
  return nullptr;
}

SceneNode* Scene::Create(Text name, Text parent_name, Text kind) {
  SceneNode* parent = Find(parent_name);
  SceneNode* old = Find(name);
  if (!parent || name.empty() || (old && (!old->parent || parent->IsWithin(*old)))) return nullptr;

  std::vector<SceneNode*> kept;
  if (old) {
    // The children must be taken out before Remove, which would discard them with the old node.
    if (Contains(kForms, name)) kept.swap(old->children);
    const auto removed_by_request = removed_.size();
    Remove(*old);
    // A replaced node does not count as removed, so the list goes back to its earlier length.
    removed_.resize(removed_by_request);
  }
  SceneNode& node = Add(name, kind);
  for (SceneNode* child : kept) child->parent = &node;
  node.children = std::move(kept);
  node.parent = parent;
  parent->children.push_back(&node);
  return &node;
}

void Scene::Reparent(SceneNode& node, SceneNode& parent) {
  if (!node.parent || parent.IsWithin(node)) return;
  // The node goes to the end of the new list and so lies over siblings of equal z.
  std::erase(node.parent->children, &node);
  node.parent = &parent;
  parent.children.push_back(&node);
}

void Scene::Remove(SceneNode& node) {
  if (!node.parent) {
    for (SceneNode* child : std::exchange(node.children, {})) Discard(*child);
    return;
  }
  std::erase(node.parent->children, &node);
  Discard(node);
}

bool Scene::Touch(SceneNode& node, TouchPhase phase, const Params& params,
                  std::optional<Point2D> finger) {
  const MouseEventId id = ValueOr(node.events, phase, MOUSE_NONE);
  if (id == MOUSE_NONE) return false;
  const Point2D position = finger.value_or(node.ScreenPosition());
  // The node may be gone when the event runs, so its name and position are captured here and no
  // reference to it.
  Service<Clock>().Soon([this, id, params, name = node.name, position] {
    touched_node = name;
    touch_position = position;
    Raise({.selector = Select(id), .params = params});
  });
  return true;
}

SceneNode& Scene::Add(Text name, Text kind) {
  auto node = std::make_unique<SceneNode>();
  node->name = name;
  node->kind = kind;
  node->serial = ++serials_;
  // The name must be free: an existing node would be destroyed here while its parent still points
  // to it.
  return *(nodes_[std::string(name)] = std::move(node));
}

void Scene::Discard(SceneNode& node) {
  // The list is emptied before the recursion, and children enter the removed list ahead of their
  // parent.
  for (SceneNode* child : std::exchange(node.children, {})) Discard(*child);
  node.parent = nullptr;
  removed_.push_back(std::move(nodes_.extract(node.name).mapped()));
}

void Operate(Millis delay, Text call, Text node, BoxList args, Change change) {
  Operate(delay, Entry::Now(Entry::kNode, call, node, std::move(args)), change);
}

void Operate(Millis delay, Entry call, Change change) {
  WhenDue(delay, [call = std::move(call), change]() mutable {
    SceneNode* node = Service<Scene>().Find(call.subject);
    if (node && change) change(*node, call);
    // Later calls of the same name overwrite these arguments.
    if (node && !change) node->settings.Set(call.call, call.args);
    call.dropped = !node;
    Service<Timeline>().Add(std::move(call));
  });
}

void Spawn(Millis delay, Text call, Text node, Text kind, BoxList args, Change dress) {
  WhenDue(delay,
          [call = Entry::Now(Entry::kNode, call, node, std::move(args)), kind, dress]() mutable {
            SceneNode* created = Service<Scene>().Create(call.subject, TextIn(call.args[0]), kind);
            if (created && dress) dress(*created, call);
            call.dropped = !created;
            Service<Timeline>().Add(std::move(call));
          });
}

}  // namespace sortie::headless
