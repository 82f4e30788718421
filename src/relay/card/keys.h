// The keys that only this relay and the host's own screens know.
#pragma once

#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::global {

inline constexpr GlobalKey All_Equip_Infor{"All_Equip_Infor"};
inline constexpr GlobalKey BattleBG{"BattleBG"};
inline constexpr GlobalKey TelentControl{"TelentControl"};

}  // namespace sortie::global

namespace sortie::param {

inline constexpr MessageKey Aim_Position{"Aim_Position"};
inline constexpr MessageKey ControlType{"ControlType"};
inline constexpr MessageKey Eat_Array{"Eat_Array"};
inline constexpr MessageKey EatedCard{"EatedCard"};
inline constexpr MessageKey Formation{"Formation"};
inline constexpr MessageKey FormationStep{"FormationStep"};
inline constexpr MessageKey FormationType{"FormationType"};
inline constexpr MessageKey Position_Int{"Position_Int"};

}  // namespace sortie::param
