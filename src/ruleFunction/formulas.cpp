/*
 * Finds a formula of a module and calls it. The entry picks a method by its first argument, while
 * other names are looked up among the methods and then the others.
 */
#include "ruleFunction/formulas.h"

#include "base/text.h"

namespace sortie::rules {

Values FormulaModule::Call(Text function, std::span<const Value> arguments) const {
  if (function == entry) {
    const Value chosen = arguments.empty() ? Value() : arguments.front();
    for (const Method& method : methods) {
      if (chosen == method.number || (!method.word.empty() && chosen == method.word)) {
        // Drops the selector, leaving the arguments a call by name takes.
        return method.function.call(arguments.subspan(1));
      }
    }
    throw CallError(Concat("no formula for method \"", chosen.String(), "\""));
  }
  for (const Method& method : methods) {
    if (method.function.name == function) return method.function.call(arguments);
  }
  return CallOneOf(others, function, arguments);
}

}  // namespace sortie::rules
