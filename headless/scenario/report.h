// What the sortie command prints.
#pragma once

#include <iosfwd>

#include "headless/params.h"

namespace sortie::headless {

struct SceneNode;

enum class Detail {
  kOutline,   // The notes, each with a count of what followed it.
  kMessages,  // Events, handlers, sounds and commands.
  kNodes,     // Node operations and log lines too.
  kJson,      // Everything, one object a line.
};

void PrintTimeline(std::ostream& out, Detail detail);
void PrintTree(std::ostream& out, bool as_json);
void PrintSummary(std::ostream& out, bool as_json);
// One row a started module, counted from what its main did.
void PrintModules(std::ostream& out);

// A node's state under the names that the tree and the expectations use.
Params PropertiesOf(const SceneNode& node);

}  // namespace sortie::headless
