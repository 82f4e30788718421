// Where a host calls a module's function by name: the base library's helpers in the framed modules,
// and the rule formulas.
#pragma once

#include "base/value.h"

namespace sortie {

// One of three outcomes: values, nothing (a formula's way to forbid something), or an error.
struct CallResult {
  std::vector<Value> values;
  std::string error;
};

// `module` is a path name, such as "ui/BattleUI" or "ruleFunction/FundExchangeRule".
CallResult CallByName(Text module, Text function, const std::vector<Value>& arguments);

}  // namespace sortie
