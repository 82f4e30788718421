/*
 * Lets one module call another and get its answer back within the call. runInvokeModule puts the
 * request on a stack and dispatches an event; the handler reads inputs and sets the answer through
 * the functions below, which use the innermost request.
 */
#include "host/invoke.h"

#include "base/serial_params.h"
#include "headless/dispatcher.h"
#include "headless/host.h"
#include "headless/timeline.h"

namespace sortie::host {
namespace {

using namespace headless;

struct OpenRequest {
  const SerialParamTable* inputs;
  SerialParamTable answer;
};

// Innermost last.
struct OpenRequests : std::vector<OpenRequest> {};

const SerialParamTable& CurrentInputs() {
  static const SerialParamTable kNone;
  const auto& open = Service<OpenRequests>();
  return open.empty() ? kNone : *open.back().inputs;
}

}  // namespace

InvokeResult runInvokeModule(InvokeId id, const SerialParamTable& request) {
  Dispatcher& dispatcher = Service<Dispatcher>();
  const Event event{.selector = Select(id), .cause = dispatcher.CurrentCause()};
  Service<Timeline>().AddEvent(event);

  auto& open = Service<OpenRequests>();
  open.push_back({&request});
  const bool served = dispatcher.Dispatch(event);
  // Looks up back() again because nested calls may have moved the vector's elements during
  // Dispatch.
  InvokeResult result{std::move(open.back().answer), served};
  open.pop_back();
  return result;
}

Box getCurrentInvokeParamPrimary(Id key) {
  return getSerialParamsTableItem_Single(CurrentInputs(), key);
}

BoxList getCurrentInvokeParams(Id key) { return getSerialParamsTableItem(CurrentInputs(), key); }

void setCurrentInvokeReturn(const SerialParamTable& result) {
  // Replaces the whole answer, so the last call counts. Outside a request it does nothing.
  if (auto& open = Service<OpenRequests>(); !open.empty()) open.back().answer = result;
}

}  // namespace sortie::host
