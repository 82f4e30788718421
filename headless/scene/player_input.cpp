#include "headless/scene/player_input.h"

#include "base/lists.h"
#include "headless/host.h"
#include "headless/scene/scene.h"
#include "host/texts.h"
#include "protocol/ui_messages.h"

namespace sortie::headless {
namespace {

const Reaction kPush(Select(UI_PUSH_BACK_BUTTON), [](const Event& event) {
  TextList& stack = Service<BackKey>().stack;
  const std::string control = event.params["BackButton"].String();
  std::erase(stack, control);
  stack.push_back(control);
});

const Reaction kPop(Select(UI_POP_BACK_BUTTON), [](const Event&) {
  if (TextList& stack = Service<BackKey>().stack; !stack.empty()) stack.pop_back();
});

const Reaction kLock(Select(UI_BACK_KEY_LOCK),
                     [](const Event&) { Service<BackKey>().locked = true; });
const Reaction kUnlock(Select(UI_BACK_KEY_UNLOCK),
                       [](const Event&) { Service<BackKey>().locked = false; });

}  // namespace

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
    if (SceneNode* control = scene.Find(*name)) {
      if (!scene.Touch(*control, kClick)) scene.Touch(*control, kPress);
      return;
    }
  }
}

}  // namespace sortie::headless
