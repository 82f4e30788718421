// How an attribute grows with the level, and how its value is converted.
#include "base/text.h"
#include "ruleFunction/formulas.h"

namespace sortie::rules {
namespace {

// Growth reads keys 1 to 3, the conversions read 101 and 102.
enum ParamKey {
  GFPT_BASE = 1,
  GFPT_DELTA = 2,
  GFPT_ONLEVEL = 3,
  GFPT_RATIO = 101,  // In ten-thousandths.
  GFPT_OFFSET = 102,
};

// An element that does not read as a number stops the call, and the error names its key.
double Param(const Table& params, ParamKey key) {
  const Value value = params.Element(key);
  if (!value.As<double>()) throw CallError(Concat("parameter ", key, " should be a number"));
  return *value.As<double>();
}

// With base 10, delta 2 and first level 5, level 4 gives 0, level 5 gives 10 and level 8 gives 16.
double growth_linearity(double level, const Table& params) {
  const double levels_grown = level - Param(params, GFPT_ONLEVEL);
  return levels_grown < 0 ? 0 : Param(params, GFPT_BASE) + levels_grown * Param(params, GFPT_DELTA);
}

// Ratio 5000 and offset 3 turn 200 into 103.
double convert_linearity(double refer_value, const Table& params) {
  return refer_value * Param(params, GFPT_RATIO) / 10000 + Param(params, GFPT_OFFSET);
}

// The offset multiplies the ratio here: 500 and 4 take off 2000 ten-thousandths, so 200 becomes
// 160.
double convert_airone(double refer_value, const Table& params) {
  return refer_value * (10000 - Param(params, GFPT_RATIO) * Param(params, GFPT_OFFSET)) / 10000;
}

constexpr Method kMethods[] = {
    {1, Callable<growth_linearity>("growth_linearity")},
    {100, Callable<convert_linearity>("convert_linearity")},
    {101, Callable<convert_airone>("convert_airone")},
};

}  // namespace

const FormulaModule kAttributeManager{"ruleFunction/AttributeManager",
                                      "__attribute_functions_execute", kMethods};

}  // namespace sortie::rules
