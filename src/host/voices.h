// The voice lines that the host keeps loaded.
#pragma once

#include "host/types.h"

namespace sortie::host {

// Both may be repeated for one model.
void PreloadVoiceWithModelId(Model model);
void UnloadVoiceWithModelId(Model model);

}  // namespace sortie::host
