// The rule formula modules. They register nothing: the host calls an entry with a method number
// and the method's arguments. All compute in reals, in the order written.
#pragma once

#include "base/calendar.h"
#include "base/callable.h"

namespace sortie::rules {

struct Method {
  int number;
  Function function;
  // A word that selects the method as its number does.
  Text word = "";
};

struct FormulaModule {
  Text name;
  Text entry;
  std::span<const Method> methods;
  // Functions that the entry does not reach.
  Functions others = {};

  // Calls the entry, or any of the module's functions by its own name.
  Values Call(Text function, std::span<const Value> arguments) const;
};

extern const FormulaModule kAttributeManager;
extern const FormulaModule kFundExchangeRule;
extern const FormulaModule kPeriodTimingRule;
extern const FormulaModule kScoreScrambleRule;
extern const FormulaModule kTimeAccelerateRule;
extern const FormulaModule kWeightLockRatioRule;

inline constexpr double kSecondsPerWeek = 7 * kSecondsPerDay;

}  // namespace sortie::rules
