// The extra cost of keeping some slots locked while the free ones are drawn again.
#include "ruleFunction/formulas.h"

namespace sortie::rules {
namespace {

using Weights = std::vector<double>;

double SumOfInverses(const Weights& weights) {
  double sum = 0;
  for (double weight : weights) sum += 1 / (weight + 1);
  return sum;
}

// Locking every slot is not allowed.
std::optional<double> weight_lock_ratio_slots(double percent, const Weights& locked_weights,
                                              const Weights& free_weights) {
  const double free = SumOfInverses(free_weights);
  if (free <= 0) return std::nullopt;
  const double ratio = (free + SumOfInverses(locked_weights)) / free * (locked_weights.size() + 1);
  return (ratio - 1) * percent / 100;
}

constexpr Method kMethods[] = {{1, Callable<weight_lock_ratio_slots>("weight_lock_ratio_slots")}};

}  // namespace

const FormulaModule kWeightLockRatioRule{"ruleFunction/WeightLockRatioRule",
                                         "__weight_lock_ratio_execute", kMethods};

}  // namespace sortie::rules
