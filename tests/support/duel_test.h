// The battle fixture, with what the tests of close-ups and reactions ask of it.
#pragma once

#include <cmath>

#include "battle/close_up.h"
#include "protocol/forms.h"
#include "tests/support/battle_test.h"

namespace sortie::headless {

// Forgives what moves lose in adding up.
MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01; }

class DuelTest : public BattleTest {
 protected:
  using BattleTest::BattleTest;

  // Stand-ins for all nodes of a close-up, each at (0, 0).
  static battle::CloseUp PlaceCloseUp(Unit unit, Text form = battle::kImageBase) {
    const battle::CloseUp nodes(unit, form);
    for (const Text name : {Text(nodes.base), Text(nodes.name_label), Text(nodes.rarity_icon)}) {
      Holder(0, name, form);
    }
    Holder(0, nodes.image, nodes.base);
    Holder(0, nodes.figure, nodes.image);
    Holder(0, kCaptionBox, kRootLayer);
    return nodes;
  }

  // Finds out by cleaning the queue, so ask last.
  static bool IsSelected(Text queue) {
    Holder(1, "probe", kRootLayer);
    CleanupQueuePRI(queue);
    Wait(1);
    return !Exists("probe");
  }
};

}  // namespace sortie::headless
