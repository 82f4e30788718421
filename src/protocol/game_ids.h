// The rows of the game's tables that more than one module knows by number.
#pragma once

#include "host/types.h"

namespace sortie {

inline constexpr Craft kAircraftGenerator = 18509;

// Pays for raids and for the harbour's emergency refresh.
inline constexpr Fund kRaidMoney = 8;

// Property tags of funds.
inline constexpr Tag kRaidPointTag = 7;
inline constexpr Tag kCostumeTag = 84;
inline constexpr Tag kSeniorItemTag = 90;

// Of produce rules, and of the formations that work on them.
inline constexpr Tag kGoodsAndWorkTag = 20;
inline constexpr Tag kRefreshTag = 500;
inline constexpr Tag kExchangeTag = 1408;
inline constexpr Tag kGeneralWorkTag = 1176050;

// Of trains.
inline constexpr Tag kEquipTrainTag = 1502;
inline constexpr Tag kReleaseTrainTag = 1503;

// Of arranged styles.
inline constexpr Tag kGradeTableTag = 51;

// The faculty category that holds the level of a card's active skill.
inline constexpr Id kActiveSkillCategory = 17;

// The colour of a price that the player cannot pay.
inline constexpr Text kShortfallColour = "IC_024";

}  // namespace sortie
