// The nodes that every screen hangs from.
#pragma once

#include "host/types.h"

namespace sortie {

// The host's layers. Removing one empties it.
inline constexpr Text kRootLayer = "root";
inline constexpr Text kBottomLayer = "bottom";
inline constexpr Text kMiddleLayer = "middle";
inline constexpr Text kNoviceLayer = "novice";
inline constexpr Text kBattleLayer = "competition";

// The forms, lowest first. Creating one again keeps its children.
inline constexpr Text kMainForm = "Main_InterfaceForm";
inline constexpr Text kJuniorForm = "Main_InterfaceForm_Junior";
inline constexpr Text kSeniorForm = "Main_InterfaceForm_Senior";
inline constexpr Text kDialogForm = "Main_InterfaceForm_Dialog";
inline constexpr Text kNoviceForm = "Main_InterfaceForm_Novice";

}  // namespace sortie
