// The platform's achievements, which the host keeps.
#pragma once

#include "host/types.h"

namespace sortie::ui {

void ReportAchievement(Text name, double progress = 1, double goal = 1);

}  // namespace sortie::ui
