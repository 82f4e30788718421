// Keeps passwords and identity numbers out of the timeline.
#pragma once

#include "headless/event.h"

namespace sortie::headless {

// What the timeline shows in their place.
inline constexpr Text kHidden = "***";

// The event's params as they may be shown.
Params WithoutSecrets(const Event& event);
// The key, unless it is really a password left over in "Code".
Text ShownServerKey(Text key);

}  // namespace sortie::headless
