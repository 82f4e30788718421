/*
 * On each tick, works out how much of the timer has passed and writes that share of the final
 * value into the label.
 */
#include "ui/CardControlUI/count_ups.h"

#include <cmath>

#include "host/timers.h"
#include "kit/node.h"
#include "ui/CardControlUI/names.h"

namespace sortie::card_control_ui {
namespace {

// Half of 1234 reads "6.17%" as hundredths of a percent, "6" as hundredths and "617%" as a
// percentage.
std::string CountText(CountUp::Unit unit, double value, double share) {
  if (unit == CountUp::kHundredths) return Concat(std::floor(value / 100 * share));
  const double reached = std::floor(value * share);
  return Concat(unit == CountUp::kPercent ? reached : reached / 100, "%");
}

}  // namespace

void ShowCount(const CountUp& count) {
  const std::string timer = GetCurTimerName();
  const Millis left = std::floor(GetTimerLeftTime(timer));
  const Millis total = GetTimerCustomData(timer, "TotalTime").Number();
  const double value = GetTimerCustomData(timer, count.value_key).Number();
  // A finished timer or a missing total shows the full value.
  const double share = left > 0 && total > 0 ? (total - left) / total : 1;
  Node(Concat(kOpeningLayer, "_Botton", count.label), count.text_delay)
      .Caption(CountText(count.unit, value, share));
}

}  // namespace sortie::card_control_ui
