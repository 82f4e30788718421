// The traffic between a module and its host, in the short form that tables compare.
#pragma once

#include "headless/boxes.h"
#include "tests/support/host_test.h"

namespace sortie::headless {

// The ids of the interface messages that modules have sent, in order.
inline IdList SentToUi() {
  IdList ids;
  for (const Entry& entry : Service<Timeline>().Entries()) {
    if (entry.event.kind == EventKind::kUICustomMessage && !entry.module.empty()) {
      ids.push_back(entry.event.values[0]);
    }
  }
  return ids;
}

// Every command with its arguments and without spaces: "BuyCommodity[26]".
inline TextList CommandsGiven() {
  TextList commands;
  for (const Entry& entry : Service<Timeline>().Entries()) {
    if (entry.kind != Entry::kCommand) continue;
    commands.push_back(entry.call + Describe(Box(entry.args)));
    std::erase(commands.back(), ' ');
  }
  return commands;
}

// A host event written as the timeline prints it.
inline Event HostEvent(Text name, const Params& facts = {}) {
  return {.selector = ParseSelector(name).value(), .facts = facts};
}

}  // namespace sortie::headless
