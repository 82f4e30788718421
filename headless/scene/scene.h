// The scene tree.
#pragma once

#include <map>
#include <optional>

#include "headless/scene/motion.h"
#include "headless/text_map.h"
#include "headless/timeline.h"
#include "host/scene.h"

namespace sortie::headless {

struct SceneNode : Pose {
  std::string name;
  // "sprite", "frames", "label", "button", "layer", "bar", "figure", ...
  Text kind;
  // Tells a node from an earlier one of the same name.
  std::uint64_t serial = 0;
  SceneNode* parent = nullptr;
  std::vector<SceneNode*> children;

  // The picture, frame list or particle tag; of a bar, its fill.
  std::string picture;
  std::string text;
  std::string font;
  double font_size = 0;
  std::string colour;
  SpriteState state = kNormal;
  bool visible = true;
  double z = 0;
  Point2D anchor{50, 50};
  // 0 where the size follows from the picture or the text.
  Point2D size;

  IdList flow_groups;
  std::map<TouchPhase, MouseEventId> events;
  bool takes_touches = false;
  Params data;
  // The latest arguments of each call that changes none of the above, by the call's name.
  Params settings;
  Motion motion;

  // Unscaled.
  Point2D Extent() const;
  Point2D ScreenPosition() const;
  bool IsWithin(const SceneNode& ancestor) const;
};

class Scene {
 public:
  Scene();

  // The node as it is now, its actions worked in; null when there is none.
  SceneNode* Find(Text name);
  // Also finds a node that the running handler has removed.
  const SceneNode* FindEvenIfRemoved(Text name);
  const std::vector<SceneNode*>& Layers() const { return layers_; }
  std::size_t NodeCount() const { return nodes_.size() - layers_.size(); }

  // Null when the parent is missing, or would go with the node that is replaced.
  SceneNode* Create(Text name, Text parent, Text kind);
  void Reparent(SceneNode& node, SceneNode& parent);
  void Remove(SceneNode& node);
  void ForgetRemoved() { removed_.clear(); }

  // Raises the node's mouse event for the phase, if it has one, and says whether it had. The touch
  // is where the finger is, or at the node's position when no finger is given.
  bool Touch(SceneNode& node, TouchPhase phase, const Params& params = {},
             std::optional<Point2D> finger = {});

  std::string touched_node;
  Point2D touch_position;
  std::uint64_t unique_names = 0;

 private:
  SceneNode& Add(Text name, Text kind);
  void Discard(SceneNode& node);

  TextMap<std::unique_ptr<SceneNode>> nodes_;
  std::vector<SceneNode*> layers_;
  std::vector<std::unique_ptr<SceneNode>> removed_;
  std::uint64_t serials_ = 0;
};

// What a call does to its node once it is due. `call.args` are the arguments it was booked with.
using Change = void (*)(SceneNode& node, const Entry& call);

// Books a call on a node. Without a change, the node just keeps the arguments in its settings.
void Operate(Millis delay, Text call, Text node, BoxList args, Change change = nullptr);
void Operate(Millis delay, Entry call, Change change);
// Books a creation. The first of `args` is the parent.
void Spawn(Millis delay, Text call, Text node, Text kind, BoxList args, Change dress = nullptr);

}  // namespace sortie::headless
