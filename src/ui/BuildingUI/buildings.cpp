/*
 * Holds what the screens of the base share: it builds the node name of a plot's sprite, shows or
 * hides the harbour badge by the answer to one request, and gives the screen and selection globals
 * their starting values.
 */
#include "ui/BuildingUI/buildings.h"

#include "base/serial_params.h"
#include "kit/node.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/invoke_slots.h"

namespace sortie::building_ui {

// Plot 4 gives kBaseMap followed by "_Stiucture4", the sprite UpdateHarbourBadge takes by default.
// The odd spelling is part of the node's name.
std::string BuildingSprite(Id plot) { return Concat(kBaseMap, "_Stiucture", plot); }

void UpdateHarbourBadge(Text harbour_sprite) {
  constexpr Id kUnreadSlot = 50035;
  const Answer answer = Request(INVOKE_HARBOUR_FREE_UNLOCK_AVAILABLE, Slots({{kUnreadSlot, 0}}));
  const bool free_refresh = answer[slot::kFreeRefresh].Bool();
  // One flag drives the three pieces, so the badge comes and goes as a whole.
  for (const Text piece : {"_MoneyBase", "_Box", "_New"})
    Node(harbour_sprite + piece).Visible(free_refresh);
}

void InitScreenGlobals() {
  global::CURRENT_STRUCTURE_PRODUCELINE.Init(0);
  global::LAST_STRUCTURE_SELECTED.Init("");
  global::LAST_STRUCTURE_CRAFT.Init(0);
  global::CURRENT_HARVEST_BUBBLE_BUTTON.Init("");
  global::HARVEST_BUTTON.Init("");
  global::CURRENT_BUILDING_BUTTON.Init("");
  global::CURRENT_BUY_BUTTON.Init("");
  global::NavalPort_SelectAll.Init(false);
  global::OTHER_AWARDS_COUNT.Init(0);
  global::BUY_HARBOUR_PRODUCELINE_ALL.Init(BoxList{});
  global::BUY_HARBOUR_PRODUCELINE_ALL_CATCH.Init(BoxList{});
}

void InitSelectionGlobals() {
  global::CURRENT_BUILDING_ID.Init(0);
  global::CURRENT_HARBOUR_PRODUCELINE.Init(0);
  global::BUY_HARBOUR_PRODUCELINE.Init(0);
}

}  // namespace sortie::building_ui
