// What the base screen, the harbour shop and the feeding event all know of the base.
#pragma once

#include "base/keys.h"
#include "kit/buildings.h"

namespace sortie::global {
inline constexpr GlobalKey NavalPort_SelectAll{"NavalPort_SelectAll"};
}

namespace sortie::building_ui {

inline constexpr Craft kHost = 18501;
inline constexpr Craft kGenerator = 18508;

// Everything of the base screen hangs from this layer.
inline constexpr Text kBaseLayer = "Main_InterfaceForm_BaseConstructionsMaskBG";
inline constexpr Text kBaseMap =
    "Main_InterfaceForm_BaseConstructionsMaskBG_BaseConstructionsBottom_BaseMap";

// The sprite of the building on that plot of the map, counted from 1.
std::string BuildingSprite(Id plot);

// The badge over the harbour shows while a free refresh waits.
void UpdateHarbourBadge(Text harbour_sprite = BuildingSprite(4));

void InitScreenGlobals();
void InitSelectionGlobals();

}  // namespace sortie::building_ui
