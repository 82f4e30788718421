/*
 * Gives tests of the invoke module a host that names that module alone, a world written as JSON,
 * and requests that pass a bare value, one keyed slot or a list under a key.
 */
#pragma once

#include "base/serial_params.h"
#include "base/text.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "tests/support/host_test.h"

namespace sortie::headless {

// Slots are written as numbers here, because the host relies on the numbers.
class InvokeTest : public HostTest {
 protected:
  explicit InvokeTest(Text world = "{}") : HostTest({"invoke"}, world) {}

  static Box Ask(InvokeId id, const Box& input = {}) { return sortie::Ask(id, input); }
  static Answer AskIn(InvokeId id, Id key, const Box& input) {
    return Request(id, Slots({{key, input}}));
  }
  static Answer AskBoxes(InvokeId id, Id key, const BoxList& boxes) {
    SerialParamTable request;
    setSerialParamTableItem(request, key, boxes);
    return Request(id, request);
  }

  // The live trigger goes off first, so that both are not on at once.
  static void SwitchToTwin(int live, int twin) {
    SwitchTrigger("invoke", live, false);
    SwitchTrigger("invoke", twin);
  }
};

}  // namespace sortie::headless
