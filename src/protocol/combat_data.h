// The nodes of the combat-data panel, which the battle draws and the battle screen operates.
#pragma once

#include "base/text.h"
#include "protocol/battle_frame.h"

namespace sortie::combat_data {

// Its two sheets. Each has a title bar and rows, counted from 1; the list also has the tabs.
inline constexpr Text kList = "Main_InterfaceForm_Junior_CombatDataBG_Blackditu";
inline constexpr Text kDetail = "Main_InterfaceForm_Junior_CombatDataBG_Blackditu2";
inline constexpr int kMaxRows = 7;

inline std::string TitleBarName(Text sheet) { return sheet + "TitleBottom"; }
inline std::string RowName(Text sheet, Id row) { return Concat(sheet, "Bottom", row); }
inline std::string TabName(Text view) { return Concat(kList, "_FunctionBT_", view); }

}  // namespace sortie::combat_data
