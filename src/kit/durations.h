// A span of whole seconds in words: its largest unit, and the next one unless that is 0.
#pragma once

#include <string>

#include "base/calendar.h"

namespace sortie {

std::string ShortDurationText(double seconds);
std::string LongDurationText(double seconds);

}  // namespace sortie
