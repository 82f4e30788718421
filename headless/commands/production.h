// Running produce rules on product lines.
#pragma once

#include "headless/game/game.h"
#include "host/production.h"

namespace sortie::headless {

struct City {
  Craft selected = 0;
  // How many buildings can be upgraded at once.
  Id builders = 2;
  // The rules that start by themselves when an upgrade ends.
  IdList waiting;
};

// Whichever line the rule runs on; for a start, the first line.
inline constexpr ProductLine kAnyLine = 0;

struct Order {
  ProduceRule rule = 0;
  ProductLine line = kAnyLine;
  double times = 1;
  ResourceList inputs;  // Paid on top of the rule's costs.
};

void StartRule(const Order& order);
void CancelRule(ProduceRule rule, ProductLine line = kAnyLine);
// Ends the run now, for the diamonds that its time is worth.
void RushRule(ProduceRule rule, ProductLine line = kAnyLine);
// Has the rule's runs end when their time is up.
void WatchRuns(ProduceRule rule);

// The rule that raises the building from its present level; 0 at the highest.
ProduceRule UpgradeOf(Craft building);

}  // namespace sortie::headless
