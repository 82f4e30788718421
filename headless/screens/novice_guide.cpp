// The client's novice guide: one finger at a time, and the record of the finished steps.
#include "headless/host.h"
#include "headless/scene/scene.h"
#include "headless/stores.h"
#include "protocol/ui_messages.h"

namespace sortie::headless {
namespace {

// Shows a single guide node in the scene, built from the parameters of a show message, and marks
// finished steps in the stores. Showing clears the old node first, through the same routine that
// answers the clear message.
constexpr Text kGuide = "NoviceGuide";
constexpr Id kGuideGroup = 4;

void ClearGuide(const Event&) {
  Scene& scene = Service<Scene>();
  if (SceneNode* guide = scene.Find(kGuide)) scene.Remove(*guide);
}

void ShowGuide(const Event& event) {
  ClearGuide(event);
  SceneNode* guide = Service<Scene>().Create(kGuide, event.params["Father"].String(), "guide");
  // The old guide is already gone here, so a failed creation leaves no guide on screen.
  if (!guide) return;
  guide->x = event.params["X_Finger"].Number();
  guide->y = event.params["Y_Finger"].Number();
  guide->z = event.params["Layer"].Number();
  for (const Text key : {"Text", "Type_Finger", "X_Guide", "Y_Guide", "Type_Guide"}) {
    guide->data.Set(key, event.params[key]);
  }
}

void FinishStep(const Event& event) {
  Stores& stores = Service<Stores>();
  const Id step = event.params["Encrypt_Data"].Int();
  // Both records get the mark, so a reader of either sees the step as finished.
  stores.committed_assistant[kGuideGroup][step] = stores.assistant[kGuideGroup][step] = {"FINISH"};
}

const Reaction kShow(Select(UI_SHOW_GUIDE), ShowGuide);
const Reaction kClear(Select(UI_CLEAR_GUIDE), ClearGuide);
const Reaction kFinish(Select(UI_FINISH_GUIDE_STEP), FinishStep);

}  // namespace
}  // namespace sortie::headless
