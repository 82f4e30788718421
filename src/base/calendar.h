// Dates and times of day, in the device's time zone. GetCurrentTime is in optional_functions.h.
#pragma once

#include "host/types.h"

namespace sortie {

inline constexpr double kSecondsPerMinute = 60;
inline constexpr double kSecondsPerHour = 3600;
inline constexpr double kSecondsPerDay = 86400;

struct CalendarTime {
  Id year, month, day, hour, minute, second;

  bool operator==(const CalendarTime&) const = default;
};

// Fields outside their ranges carry over as on a calendar: day 0 is the last of the month before.
Seconds CreateTime(Id year, Id month, Id day, Id hour, Id minute, Id second);
CalendarTime ExplainTime(Seconds time);

inline Id GetYear(Seconds time) { return ExplainTime(time).year; }
inline Id GetMonth(Seconds time) { return ExplainTime(time).month; }
inline Id GetDay(Seconds time) { return ExplainTime(time).day; }
inline Id GetHour(Seconds time) { return ExplainTime(time).hour; }
inline Id GetMin(Seconds time) { return ExplainTime(time).minute; }
inline Id GetSec(Seconds time) { return ExplainTime(time).second; }
// 1 is Sunday, 7 Saturday.
Id GetWDay(Seconds time);

// In reals, like all of the layer's arithmetic, so that no time from outside can overflow them.
constexpr double DiffTime(double time, double earlier) { return time - earlier; }
constexpr double AddTime(double time, double span) { return time + span; }
constexpr double CreateDiff(double hours, double minutes, double seconds) {
  return hours * kSecondsPerHour + minutes * kSecondsPerMinute + seconds;
}

}  // namespace sortie
