// The seasonal event's gifts, which the battle shows and the battle screen lets the player take.
#pragma once

#include "host/types.h"

namespace sortie::gifts {

// Property tags of the event's produce rules: all of them, and those that give each kind of gift.
inline constexpr Tag kRuleTag = 742;
inline constexpr Tag kThrownTag = 743;
inline constexpr Tag kFallingTag = 744;
inline constexpr Tag kPlaneTag = 745;

inline constexpr Text kThrownQueue = "chrismas_ricochet";

// How the names of the two nodes under a gift's carrier end.
inline constexpr Text kPictureSuffix = "_chrismasgift_frame";
inline constexpr Text kButtonSuffix = "_chrismasgift_button";

}  // namespace sortie::gifts
