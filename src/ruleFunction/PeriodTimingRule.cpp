// The period of a recurring thing that a moment falls in, or the next one to come.
#include <cmath>

#include "ruleFunction/formulas.h"

namespace sortie::rules {
namespace {

// The start and the length, in seconds.
using Period = std::pair<double, double>;
constexpr double kEndless = -1;

Period period_timing_once(double, double initiate_time, double) {
  return {initiate_time, kEndless};
}

Period period_timing_equally(double length, double initiate_time, double refer_time) {
  if (length <= 0) return period_timing_once(length, initiate_time, refer_time);
  if (refer_time < initiate_time) return {initiate_time, length};
  return {initiate_time + length * std::floor((refer_time - initiate_time) / length), length};
}

// Open for a day on these days of each week, day 0 being that of the founding.
template <int... kOpeningDays>
Period Weekly(double, double initiate_time, double refer_time) {
  if (refer_time < initiate_time) return {initiate_time, kSecondsPerDay};
  const double week_start = period_timing_equally(kSecondsPerWeek, initiate_time, refer_time).first;
  const double days_in = (refer_time - week_start) / kSecondsPerDay;
  for (int day : {kOpeningDays...}) {
    if (days_in < day + 1) return {week_start + kSecondsPerDay * day, kSecondsPerDay};
  }
  return {week_start + kSecondsPerWeek, kSecondsPerDay};
}

constexpr Method kMethods[] = {
    {1, Callable<period_timing_once>("period_timing_once"), "ONCE"},
    {2, Callable<period_timing_equally>("period_timing_equally"), "PERIOD"},
};

constexpr Function kOthers[] = {
    Callable<Weekly<0, 2, 4>>("period_timing_101"),
    Callable<Weekly<0, 3, 5>>("period_timing_102"),
    Callable<Weekly<1, 6>>("period_timing_103"),
};

}  // namespace

const FormulaModule kPeriodTimingRule{"ruleFunction/PeriodTimingRule", "__period_timing_execute",
                                      kMethods, kOthers};

}  // namespace sortie::rules
