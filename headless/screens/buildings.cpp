// What the client itself adds to the harbour shop and the feeding event.
#include "base/module.h"
#include "headless/commands/answers.h"
#include "headless/dispatcher.h"
#include "headless/host.h"
#include "host/scene.h"
#include "protocol/feeding_panels.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"

namespace sortie::headless {
namespace {

// The module starts with its goods list switched off, and the shop would never open.
const AfterStart kGoodsList([] {
  Service<Dispatcher>().Switch("ui/BuildingUI", TriggerName(142), true);
});

void CloseAndPop(Text panel) {
  RemoveUINode(0, panel, true);
  Announce(Select(UI_POP_BACK_BUTTON));
}

const Reaction kLeaveBag(Select(MOUSE_FEEDING_BAG_BACK),
                         [](const Event&) { CloseAndPop(kFeedingBag); });
const Reaction kLeaveSources(Select(MOUSE_ITEM_SOURCE_CLOSE),
                             [](const Event&) { CloseAndPop(kItemSourcePanel); });
const Reaction kLeaveHelp(Select(MOUSE_FEEDING_HELP_OK),
                          [](const Event&) { RemoveUINode(0, kFeedingHelp, true); });

}  // namespace
}  // namespace sortie::headless
