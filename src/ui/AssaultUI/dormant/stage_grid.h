#pragma once

#include "host/types.h"

namespace sortie::assault_ui {

// A button for each chapter, with the pictures of the raid style. One of them is pressed at once.
void DrawStageGrid(const IdList& chapters, Style raid_style);

}  // namespace sortie::assault_ui
