// The nodes that every screen hangs from, and the host's own nodes that several modules find.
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

// Its caption, which leaves with any close-up, the senior form's drop-down button, and the Monte
// Carlo screen.
inline constexpr Text kCaptionBox = "Main_InterfaceForm_Junior_Telex";
inline constexpr Text kDropDownButton = "Main_InterfaceForm_Senior_DropDownBT";
inline constexpr Text kMonteCarloScreen = "Main_InterfaceForm_MonteCarloBG";

}  // namespace sortie
