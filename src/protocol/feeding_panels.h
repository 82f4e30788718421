// The panels of the feeding event that only the host closes.
#pragma once

#include "host/types.h"

namespace sortie {

inline constexpr Text kFeedingBag = "Main_InterfaceForm_Senior_FeedingEvent_ItemBase_Image";
inline constexpr Text kFeedingHelp = "Main_InterfaceForm_VelmorantisBG";
inline constexpr Text kItemSourcePanel = "Main_InterfaceForm_Senior_Mask";

}  // namespace sortie
