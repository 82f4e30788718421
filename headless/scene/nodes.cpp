// The operations and queries that every kind of node takes.
#include <algorithm>
#include <cmath>

#include "base/lists.h"
#include "base/text.h"
#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "headless/host.h"
#include "headless/scene/scene.h"

namespace sortie::host {
namespace {

using namespace headless;

// Works the node's actions in up to the current time, so the queries below read where a moving
// node is now. A removed node is not found.
SceneNode* Find(Text node) { return Service<Scene>().Find(node); }

double& Along(Point2D& point, Id axis) { return axis == kX ? point.x : point.y; }
// Takes temporaries such as the result of Extent(). The named parameter is an lvalue, so this
// calls the overload above and not itself.
double Along(Point2D&& point, Id axis) { return Along(point, axis); }

// The field is a template argument because a Change is a plain function pointer and cannot capture
// which field to set.
template <auto kMember>
void SetNumber(SceneNode& node, const Entry& call) {
  node.*kMember = call.args[0].Number();
}

template <auto kMember>
void SetFlag(SceneNode& node, const Entry& call) {
  node.*kMember = call.args[0].Bool();
}

template <auto kMember>
void SetText(SceneNode& node, const Entry& call) {
  node.*kMember = call.args[0].String();
}

void ShowPicture(SceneNode& node, const Entry& call) { node.picture = call.args[1].String(); }

void Write(SceneNode& node, const Entry& call, std::size_t first) {
  node.text = call.args[first].String();
  node.font = call.args[first + 1].String();
  node.font_size = call.args[first + 2].Number();
}

// The largest even scale at which the node fits the box.
double FittingScale(const SceneNode& node, const Entry& call) {
  const Point2D extent = node.Extent();
  // A side of zero would divide by zero below, so such a node gets the full 100.
  if (extent.x <= 0 || extent.y <= 0) return 100;
  // The tighter side decides: a node of 200 by 100 in a box of 100 by 100 gives min(0.5, 1), so
  // 50.
  return 100 * std::min(call.args[0].Number() / extent.x, call.args[1].Number() / extent.y);
}

// Places the container's children that belong to the group one after another along one axis, in
// child order. The other coordinate is left alone.
void LineUp(SceneNode& container, const Entry& call) {
  const Id mode = call.args[1].Int();
  const double gap = call.args[2].Number();
  // Relies on the enum order: the row modes must not come after kRowFromRight, and the column
  // modes must.
  const Axis axis = mode <= kRowFromRight ? kX : kY;
  const auto length = [axis](const SceneNode& node) {
    // The length with scale. A negative scale still takes up room, hence the absolute value.
    return Along(node.Extent(), axis) * std::abs(axis == kX ? node.scale_x : node.scale_y) / 100;
  };

  std::vector<SceneNode*> members;
  // Starting one gap short leaves gaps only between members: two of 100 with a gap of 10 come to
  // -10 + 110 + 110 = 210.
  double total = -gap;
  for (SceneNode* child : container.children) {
    if (!Contains(child->flow_groups, call.args[0].Int())) continue;
    // Find works in the member's actions, so it must come before length reads the scale.
    members.push_back(Find(child->name));
    total += length(*child) + gap;
  }

  const double room = Along(container.Extent(), axis);
  // In these modes the first member sits at the high end of the axis and the others follow towards
  // zero.
  const bool backward = mode == kRowFromRight || mode == kColumnCentred || mode == kColumnFromTop;
  // Centring halves what is left over: a room of 500 and a total of 210 start at 145. A total
  // above the room starts below zero and sticks out equally at both ends.
  double edge = mode == kRowCentred || mode == kColumnCentred ? (room - total) / 2 : 0;
  for (SceneNode* member : members) {
    // With a room of 500, the first backward member of length 100 has its near side at 400; an
    // anchor of 50 then puts its position at 450.
    const double near_side = backward ? room - edge - length(*member) : edge;
    (axis == kX ? member->x : member->y) =
        near_side + length(*member) * Along(member->anchor, axis) / 100;
    edge += length(*member) + gap;
  }
}

void ListChildren(const SceneNode& node, bool whole_subtree, TextList& names) {
  for (const SceneNode* child : node.children) {
    names.push_back(child->name);
    if (whole_subtree) ListChildren(*child, true, names);
  }
}

}  // namespace

void CreateUINodeSpriteByResourceTag(Millis delay, Text node, Text parent, Text picture) {
  Spawn(delay, __func__, node, "sprite", {parent, picture}, ShowPicture);
}

void CreateUINodeListFrameByResourceTag(Millis delay, Text node, Text parent, Text frame_list) {
  Spawn(delay, __func__, node, "frames", {parent, frame_list}, ShowPicture);
}

void CreateUINodeLabelByResourceTag(Millis delay, Text node, Text parent, Text text, Text font,
                                    double size) {
  Spawn(delay, __func__, node, "label", {parent, text, font, size},
        [](SceneNode& label, const Entry& call) { Write(label, call, 1); });
}

void CreateUINodeButtonByResourceTag(Millis delay, Text node, Text parent, Text picture,
                                     Text caption, Text font, double size) {
  Spawn(delay, __func__, node, "button", {parent, picture, caption, font, size},
        [](SceneNode& button, const Entry& call) {
          ShowPicture(button, call);
          Write(button, call, 2);
        });
}

void CreateLayer(Millis delay, Text node, Text parent, Text colour, double width, double height) {
  Spawn(delay, __func__, node, "layer", {parent, colour, width, height},
        [](SceneNode& layer, const Entry& call) {
          layer.colour = call.args[1].String();
          layer.size = {call.args[2].Number(), call.args[3].Number()};
          // The default anchor of 50 puts a node's position at its middle. A layer is placed by
          // its corner instead.
          layer.anchor = {0, 0};
        });
}

// The cleanup flag is recorded and does not change the removal.
void RemoveUINode(Millis delay, Text node, bool cleanup) {
  Operate(delay, __func__, node, {cleanup}, [](SceneNode& removed, const Entry&) {
    Service<Scene>().Remove(removed);
    // While a handler runs, the node stays readable through FindEvenIfRemoved. Outside one it is
    // destroyed here, so nothing may read its fields after this line.
    if (!Service<Dispatcher>().Running()) Service<Scene>().ForgetRemoved();
  });
}

void RefatherUINode(Millis delay, Text node, Text parent) {
  Operate(delay, __func__, node, {parent}, [](SceneNode& moved, const Entry& call) {
    // The new parent is looked up when the call is due, so it may be created after the booking.
    // The node keeps its x and y, which now count from the new parent.
    if (SceneNode* home = Find(call.args[0].String())) Service<Scene>().Reparent(moved, *home);
  });
}

void SetUINodePos(Millis delay, Text node, double x, double y) {
  Operate(delay, __func__, node, {x, y}, [](SceneNode& placed, const Entry& call) {
    placed.x = call.args[0].Number();
    placed.y = call.args[1].Number();
  });
}

void SetAnchorPoint(Millis delay, Text node, double x, double y) {
  Operate(delay, __func__, node, {x, y}, [](SceneNode& placed, const Entry& call) {
    placed.anchor = {call.args[0].Number(), call.args[1].Number()};
  });
}

void SetPosZ(Millis delay, Text node, double z) {
  Operate(delay, __func__, node, {z}, SetNumber<&SceneNode::z>);
}

void SetScale(Millis delay, Text node, Axis axis, double percent) {
  Operate(delay, __func__, node, {axis, percent}, [](SceneNode& scaled, const Entry& call) {
    (call.args[0].Int() == kX ? scaled.scale_x : scaled.scale_y) = call.args[1].Number();
  });
}

void SetFlip(Millis delay, Text node, Axis axis, bool flipped) {
  // Without a change, Operate files the arguments in the node's settings under the call's name.
  // Position and extent do not depend on them.
  Operate(delay, __func__, node, {axis, flipped});
}

void setSkew(Millis delay, Text node, Axis axis, double degrees) {
  Operate(delay, __func__, node, {axis, degrees});
}

void SetRotate(Millis delay, Text node, double degrees) {
  Operate(delay, __func__, node, {degrees}, SetNumber<&SceneNode::rotation>);
}

void SetOpacity(Millis delay, Text node, double opacity) {
  Operate(delay, __func__, node, {opacity}, SetNumber<&SceneNode::opacity>);
}

void SetVisible(Millis delay, Text node, bool visible) {
  Operate(delay, __func__, node, {visible}, SetFlag<&SceneNode::visible>);
}

void SetUIWideHeight(Millis delay, Text node, Axis axis, double length) {
  Operate(delay, __func__, node, {axis, length}, [](SceneNode& sized, const Entry& call) {
    // A length of 0 hands this side back to the picture or text, as Extent treats it as not set.
    Along(sized.size, call.args[0].Int()) = call.args[1].Number();
  });
}

void SetScaleFitContentSize(Millis delay, Text node, double width, double height) {
  Operate(delay, __func__, node, {width, height}, [](SceneNode& fitted, const Entry& call) {
    // The cap keeps a small node from growing: 50 by 50 in a box of 100 by 100 would fit at 200
    // and gets 100. Extent leaves out the scale, so repeating the call changes nothing.
    fitted.scale_x = fitted.scale_y = std::min(FittingScale(fitted, call), 100.0);
  });
}

void SetScaleFitContentSizeWithType(Millis delay, Text node, double width, double height,
                                    double percent, int type) {
  Operate(delay, __func__, node, {width, height, percent, type},
          [](SceneNode& fitted, const Entry& call) {
            // No cap here: a node of 100 by 100 in a box of 300 by 200 fits at 200, and a percent
            // of 80 makes that 160. The type is recorded and not used.
            fitted.scale_x = fitted.scale_y =
                FittingScale(fitted, call) * call.args[2].Number() / 100;
          });
}

void SetChildForeFront(Millis delay, Text node, bool in_front) {
  Operate(delay, __func__, node, {in_front});
}

void SetLabelColor(Millis delay, Text node, Text colour) {
  Operate(delay, __func__, node, {colour}, SetText<&SceneNode::colour>);
}

void SetColor(Millis delay, Text node, double red, double green, double blue) {
  Operate(delay, __func__, node, {red, green, blue}, [](SceneNode& tinted, const Entry& call) {
    tinted.red = call.args[0].Number();
    tinted.green = call.args[1].Number();
    tinted.blue = call.args[2].Number();
  });
}

void SetSpriteState(Millis delay, Text node, SpriteState state) {
  Operate(delay, __func__, node, {state}, [](SceneNode& sprite, const Entry& call) {
    sprite.state = static_cast<SpriteState>(call.args[0].Int());
  });
}

void SetButtonImage(Millis delay, Text node, Text picture) {
  Operate(delay, __func__, node, {picture}, SetText<&SceneNode::picture>);
}

void PlayListFrame(Millis delay, Text node, Millis frame_time, double passes, bool loop) {
  Operate(delay, __func__, node, {frame_time, passes, loop});
}

void SetUINodeAction(Millis delay, Text node, const ActionList& actions, Id tag) {
  Entry booked = Entry::Now(Entry::kNode, __func__, node, {tag});
  booked.actions = actions;
  Operate(delay, std::move(booked), [](SceneNode& moved, const Entry& call) {
    // The actions run from the time the call is due, not from when it was booked.
    moved.motion.Start(call.actions, call.args[0].Int(), Service<Clock>().Now());
  });
}

void StopUINodeAction(Millis delay, Text node, Id tag) {
  Operate(delay, __func__, node, {tag},
          [](SceneNode& moved, const Entry& call) { moved.motion.Stop(call.args[0].Int()); });
}

void SetUIObjectFunction(Millis delay, Text node, const IdList& groups) {
  Operate(delay, __func__, node, {groups},
          [](SceneNode& member, const Entry& call) { member.flow_groups = call.args[0].Ids(); });
}

void AddUIObjectFunction(Millis delay, Text node, const IdList& groups) {
  Operate(delay, __func__, node, {groups}, [](SceneNode& member, const Entry& call) {
    for (Id group : call.args[0].Ids()) member.flow_groups.push_back(group);
  });
}

// Arranges once, when due. Children added or resized later are not taken into account until the
// next call.
void SetFlowArrange(Millis delay, Text container, Id group, FlowMode mode, double gap) {
  Operate(delay, __func__, container, {group, mode, gap}, LineUp);
}

void SetUINodeStringCustomData(Millis delay, Text node, Text key, const Box& value) {
  Operate(delay, __func__, node, {key, value}, [](SceneNode& keeper, const Entry& call) {
    keeper.data.Set(call.args[0].String(), call.args[1]);
  });
}

Box GetUINodeStringCustomData(Text node, Text key) {
  // A handler can still read the data of a node it has just removed. A missing node gives an empty
  // Box.
  const SceneNode* found = Service<Scene>().FindEvenIfRemoved(node);
  return found ? found->data[key] : Box();
}

bool CheckUINodeStringHasCustomData(Text node, Text key) {
  const SceneNode* found = Service<Scene>().FindEvenIfRemoved(node);
  return found && found->data.Has(key);
}

void SetUINodeEventId(Millis delay, Text node, TouchPhase phase, MouseEventId id) {
  Operate(delay, __func__, node, {phase, id}, [](SceneNode& control, const Entry& call) {
    // One event for each phase, the latest call winning. MOUSE_NONE silences the phase, but the
    // entry stays, so the node still counts as one that takes taps.
    control.events[static_cast<TouchPhase>(call.args[0].Int())] = MouseEventId{call.args[1].Int()};
  });
}

// A click waits with the messages, behind the node operations of its moment.
void ProcessUIObjectCustomEvent(Millis delay, Text node, TouchPhase phase) {
  auto touch = [call = Entry::Now(Entry::kNode, __func__, node, {phase}), phase]() mutable {
    // Looked up at the time of the touch, so a node removed in the meantime marks the call as
    // dropped.
    SceneNode* control = Find(call.subject);
    if (control) Service<Scene>().Touch(*control, phase);
    call.dropped = !control;
    Service<Timeline>().Add(std::move(call));
  };
  if (Clock::ToNanos(delay) == 0) return touch();
  Service<Clock>().After(delay, Clock::kMessage, std::move(touch), Clock::kQueued);
}

void SetLayerTouch(Millis delay, Text node, bool takes_touches) {
  Operate(delay, __func__, node, {takes_touches}, SetFlag<&SceneNode::takes_touches>);
}

// The scene sets the values behind these three getters just before it raises the event, so a
// handler reads the touch it is answering.
std::string GetCurCustomMouseUINode() { return Service<Scene>().touched_node; }
double GetCurTouchPosX() { return Service<Scene>().touch_position.x; }
double GetCurTouchPosY() { return Service<Scene>().touch_position.y; }

bool GetUIObjectIsExist(Text node) { return Find(node) != nullptr; }

// Looks at the node's own flag; a hidden parent does not count.
bool GetUIObjectIsVisiable(Text node) {
  const SceneNode* found = Find(node);
  return found && found->visible;
}

std::string GetUIObjectFather(Text node) {
  const SceneNode* found = Find(node);
  // A layer of the scene has no parent and gives the same empty text as a missing node.
  return found && found->parent ? found->parent->name : "";
}

TextList GetNodeAllChildren(Text node, bool whole_subtree) {
  TextList names;
  if (const SceneNode* found = Find(node)) ListChildren(*found, whole_subtree, names);
  return names;
}

double GetUIPos(Text node, Axis axis, bool on_screen) {
  const SceneNode* found = Find(node);
  if (!found) return 0;
  return Along(on_screen ? found->ScreenPosition() : Point2D{found->x, found->y}, axis);
}

// The unscaled length: a node of 100 at a scale of 50 still gives 100.
double GetControlHeightWide(Text node, Axis axis) {
  const SceneNode* found = Find(node);
  return found ? Along(found->Extent(), axis) : 0;
}

std::string GetOnlyStr() { return Concat("#", ++Service<Scene>().unique_names); }

void RemoveUnusedTexturesDelay(Millis delay) { Command(__func__, {delay}); }
void ClearAllSpriteFrames(Millis delay) { Command(__func__, {delay}); }

}  // namespace sortie::host
