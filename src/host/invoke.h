// Synchronous requests to the invoke module: the only calls that nest handlers.
#pragma once

#include <map>
#include <memory>

#include "host/box.h"

namespace sortie::host {

// Slot number to list. A slot holds the very list that it was given, not a copy.
using SerialParamTable = std::map<Id, std::shared_ptr<BoxList>>;

struct InvokeResult {
  SerialParamTable table;  // Empty when nobody answered.
  bool succeeded = false;
};

// Runs the live invoke module of the id to completion.
InvokeResult runInvokeModule(InvokeId id, const SerialParamTable& request);

// These act on the innermost request being served. A missing slot is the empty box or list.
Box getCurrentInvokeParamPrimary(Id key);
BoxList getCurrentInvokeParams(Id key);
void setCurrentInvokeReturn(const SerialParamTable& result);

}  // namespace sortie::host
