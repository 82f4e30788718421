/*
 * Turns seconds into client texts by picking the largest unit that fits. The two public functions
 * differ only in the text key that they select through a member pointer.
 */
#include "kit/durations.h"

#include <cmath>
#include <iterator>

#include "base/text.h"
#include "host/texts.h"

namespace sortie {
namespace {

struct TimeUnit {
  double length;
  Text short_text;
  Text long_text;
};

// Must run from the longest unit to the shortest: the search takes the first that fits, and the
// remainder goes to its neighbour.
constexpr TimeUnit kUnits[] = {
    {kSecondsPerDay, "TimeText005", "TimeText001"},
    {kSecondsPerHour, "TimeText006", "TimeText002"},
    {kSecondsPerMinute, "TimeText007", "TimeText003"},
    {1, "TimeText008", "TimeText004"},
};

std::string DurationText(double seconds, Text TimeUnit::*wording) {
  const auto say = [wording](const TimeUnit& unit, double count) {
    return GetClientShow(unit.*wording, {IntToString(count)});
  };
  const TimeUnit* const smallest = std::end(kUnits) - 1;
  for (const TimeUnit* unit = kUnits; unit != smallest; ++unit) {
    if (seconds < unit->length) continue;
    const TimeUnit& next = unit[1];
    // For 3725 seconds the hour fits once, and the remaining 125 give 2 minutes; the last 5
    // seconds are dropped.
    const double rest = std::floor(std::fmod(seconds, unit->length) / next.length);
    std::string text = say(*unit, std::floor(seconds / unit->length));
    if (rest > 0) text += say(next, rest);
    return text;
  }
  return say(*smallest, seconds);
}

}  // namespace

std::string ShortDurationText(double seconds) {
  return DurationText(seconds, &TimeUnit::short_text);
}
std::string LongDurationText(double seconds) { return DurationText(seconds, &TimeUnit::long_text); }

}  // namespace sortie
