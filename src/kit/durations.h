// A span of whole seconds in words: its largest unit, and the next one unless that is 0.
#pragma once

#include <string>

namespace sortie {

inline constexpr double kSecondsPerMinute = 60;
inline constexpr double kSecondsPerHour = 3600;
inline constexpr double kSecondsPerDay = 86400;

std::string ShortDurationText(double seconds);
std::string LongDurationText(double seconds);

}  // namespace sortie
