/*
 * Converts between calendar fields and seconds through the C library's local time. That library
 * counts years from 1900 and months from 0, so both directions shift these fields.
 */
#include "base/calendar.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace sortie {
namespace {

constexpr int kFirstYear = 1900;

// Dates come from the bulletin, so a field may be any number.
int Field(Id value, int counted_from = 0) {
  using Limits = std::numeric_limits<int>;
  // The lower bound is raised by the offset, so the subtraction cannot overflow an int.
  return static_cast<int>(std::clamp<Id>(value, Limits::min() + counted_from, Limits::max()) -
                          counted_from);
}

std::tm LocalTime(Seconds time) {
  const auto moment = static_cast<std::time_t>(time);
  const std::tm* fields = std::localtime(&moment);
  // The library gives null for a time it cannot express; all fields are then zero.
  return fields ? *fields : std::tm{};
}

}  // namespace

Seconds CreateTime(Id year, Id month, Id day, Id hour, Id minute, Id second) {
  std::tm fields{};
  fields.tm_year = Field(year, kFirstYear);
  fields.tm_mon = Field(month, 1);
  fields.tm_mday = Field(day);
  fields.tm_hour = Field(hour);
  fields.tm_min = Field(minute);
  fields.tm_sec = Field(second);
  // Lets mktime find out whether daylight saving time applies.
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

CalendarTime ExplainTime(Seconds time) {
  const std::tm fields = LocalTime(time);
  return {Id{fields.tm_year} + kFirstYear,
          fields.tm_mon + 1,
          fields.tm_mday,
          fields.tm_hour,
          fields.tm_min,
          fields.tm_sec};
}

Id GetWDay(Seconds time) { return LocalTime(time).tm_wday + 1; }

}  // namespace sortie
