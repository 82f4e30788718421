// One building on the map, with all that shows its state.
#pragma once

#include "ui/BuildingUI/base_screen/harvest.h"

namespace sortie::building_ui {

struct Plot {
  // Its item of the map's style.
  Id number;
  Point2D place;
  Craft building;
  std::string marker;
  Vintage vintage;
  // The map was open already, so a tap on the building does not make it bounce.
  bool refreshed;
};

void DrawPlot(const Plot& plot, HarvestBubbles& bubbles);

}  // namespace sortie::building_ui
