// The time left of a running upgrade, on the map and on the accelerate panel.
#include <cmath>

#include "host/timers.h"
#include "kit/durations.h"
#include "ui/BuildingUI/base_screen/screen.h"

namespace sortie::building_ui {
namespace {

// StartUpgradeCountdown stores under these keys what TickUpgradeCountdown reads back.
constexpr Text kLabelKey = "Text";
constexpr Text kBarKey = "ProcessBar";
constexpr Text kTotalSecondsKey = "Time";

}  // namespace

Node TimeBar(Text name, Text parent) {
  return ProgressBar(0, name, parent, kTimeBarTrack, "kj-026");
}

// With 600 seconds in total and 150 left this gives 75. A total of zero gives 0 instead of a
// division by zero.
double PercentDone(double total_seconds, double seconds_left) {
  return total_seconds > 0 ? (total_seconds - seconds_left) / total_seconds * 100 : 0;
}

// The label and the bar are stored by name with the timer, so a tick needs no other state. Rule
// times are in seconds and the timer counts in milliseconds, hence the factor.
void StartUpgradeCountdown(Text timer, Id tick, ProduceRule rule, Text label, Text bar) {
  StartOneTimer(timer, false, 0);
  SetTimerProcessAtTimePoint(timer, 1000);
  SetTimerMatureEventId(timer, tick);
  SetTimerTotalTime(timer, GetProduceRuleLeftTime(rule) * 1000);
  SetTimerCustomData(timer, kLabelKey, label);
  SetTimerCustomData(timer, kBarKey, bar);
  SetTimerCustomData(timer, kTotalSecondsKey, GetProduceRuleTotalTime(rule));
}

void TickUpgradeCountdown() {
  const std::string timer = GetCurTimerName();
  // Rounds down to whole seconds, so 59400 ms reads as 59.
  const double seconds_left = std::floor(GetTimerLeftTime(timer) / 1000);
  Node(GetTimerCustomData(timer, kLabelKey).String()).Caption(ShortDurationText(seconds_left));
  Node(GetTimerCustomData(timer, kBarKey).String())
      .Fill(PercentDone(GetTimerCustomData(timer, kTotalSecondsKey).Number(), seconds_left));
}

}  // namespace sortie::building_ui
