// The seconds finished and the units paid when a product line's remaining time is bought off.
#include <cmath>

#include "ruleFunction/formulas.h"
#include "ruleFunction/stepped_price.h"

namespace sortie::rules {
namespace {

Quote produce_accelerate_hour(double remain_time) {
  const double hours = std::ceil(remain_time / kSecondsPerHour);
  return {hours * kSecondsPerHour, hours};
}

Quote produce_accelerate_fix(double remain_time) { return {remain_time, 1}; }

constexpr Method kMethods[] = {
    {1, Callable<PriceOfTime>("produce_accelerate_base")},
    {2, Callable<produce_accelerate_hour>("produce_accelerate_hour")},
};

constexpr Function kOthers[] = {Callable<produce_accelerate_fix>("produce_accelerate_fix")};

}  // namespace

const FormulaModule kTimeAccelerateRule{"ruleFunction/TimeAccelerateRule",
                                        "__time_accelerate_execute", kMethods, kOthers};

}  // namespace sortie::rules
