// The raid screen's own events, and the nodes that its handlers find by name.
#pragma once

#include "protocol/battle_frame.h"
#include "protocol/forms.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"

namespace sortie::assault_ui {

inline constexpr Id kFuelTick = 6031;

// Taken by the host's own screens.
inline constexpr MouseEventId MOUSE_FORMATION_HEAD{11113};
inline constexpr MouseEventId MOUSE_BANNER_HEAD{16001};
inline constexpr MouseEventId MOUSE_BANNER_MONEY{17809};
inline constexpr MouseEventId MOUSE_FRIEND_FORMATION{40710};

inline constexpr Text kRaidScreen = "Main_InterfaceForm_assaultBG";
inline constexpr Text kControlLayer = "Main_InterfaceForm_assaultBG_Blackditu";
inline constexpr Text kAssaultButton = "Main_InterfaceForm_assaultBG_Blackditu_assault_fromBG";
inline constexpr Text kFormationButton = "btn_guanka_biandui";
inline constexpr Text kStagePanel = "Main_InterfaceForm_assaultBG_Blackditu_assaultditu";
inline constexpr Text kCheckPanel = "Main_InterfaceForm_assaultBG_CheckBG";
using frame::kBottomFrame;

}  // namespace sortie::assault_ui
