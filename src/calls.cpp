/*
 * Routes a call by module and function name to the code that implements it, and turns failures
 * into a result. Framed modules are searched first, then the formula modules, and last the random
 * name functions. The first module whose name matches decides, so a function it lacks is not
 * looked for in the next.
 */
#include "calls.h"

#include "base/library.h"
#include "base/text.h"
#include "modules.h"
#include "ruleFunction/formulas.h"
#include "shell/random_name.h"

namespace sortie {
namespace {

constexpr const rules::FormulaModule* kFormulaModules[] = {
    &rules::kAttributeManager,  &rules::kFundExchangeRule,   &rules::kPeriodTimingRule,
    &rules::kScoreScrambleRule, &rules::kTimeAccelerateRule, &rules::kWeightLockRatioRule,
};

Values CallFramed(const Module& module, Text name, const Values& arguments) {
  // Answered ahead of the library lookup, since the value comes from the module itself.
  if (name == "getUUID") return {module.getUUID()};
  if (const auto function = FindLibraryFunction(module, name)) return function->call(arguments);
  // Account edition modules fall back on the random name functions alone; the others use the
  // general table.
  const bool has_random_names = module.edition == Edition::kAccount;
  return CallOneOf(has_random_names ? shell::RandomNameFunctions() : Functions(), name, arguments);
}

Values Call(Text module, Text name, const Values& arguments) {
  for (const Module* framed : AllModules()) {
    if (framed->name == module) return CallFramed(*framed, name, arguments);
  }
  for (const rules::FormulaModule* formulas : kFormulaModules) {
    if (formulas->name == module) return formulas->Call(name, arguments);
  }
  if (module != "ruleFunction/RandomName") throw CallError("no such module");
  return CallOneOf(shell::RandomNameFunctions(), name, arguments);
}

}  // namespace

CallResult CallByName(Text module, Text function, const Values& arguments) {
  // Exceptions derived from std::exception stop here and become text made of module, function and
  // cause. An empty list of values with no error is a valid answer, so callers must check the
  // error to tell them apart.
  try {
    return {.values = Call(module, function, arguments)};
  } catch (const std::exception& error) {
    return {.error = Concat(module, " ", function, ": ", error.what())};
  }
}

}  // namespace sortie
