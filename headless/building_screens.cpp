// What the client itself adds to the harbour shop.
#include "base/module.h"
#include "headless/dispatcher.h"
#include "headless/host.h"

namespace sortie::headless {
namespace {

// The module starts with its goods list switched off, and the shop would never open.
const AfterStart kGoodsList([] {
  Service<Dispatcher>().Switch("ui/BuildingUI", TriggerName(142), true);
});

}  // namespace
}  // namespace sortie::headless
