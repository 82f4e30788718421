// The harvest bubbles of the map and the harvest button of the ring.
#pragma once

#include "ui/BuildingUI/base_screen/screen.h"

namespace sortie::building_ui {

// A fund that is produced, but gets no bubble or button of its own.
inline constexpr Fund kUnannouncedFund = 7;

// The bubbles that the harvest tick keeps current, index for index.
struct HarvestBubbles {
  IdList buildings;
  TextList names;
};

// Gives a producing building its bubble, and every building's button what the ring needs to know.
void AddHarvestBubble(Craft building, const Node& button, const Node& sprite,
                      HarvestBubbles& bubbles);
void StartHarvestTimer(const HarvestBubbles& bubbles);

void SendGatherCommand(const Box& funds);
// Greys the ring's harvest button unless some of the first of `selected_funds` waits among `funds`.
void ShowStockOnHarvestButton(const IdList& selected_funds, const IdList& funds);

}  // namespace sortie::building_ui
