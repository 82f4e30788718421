// The voice lines that the host keeps loaded, and their languages.
#pragma once

#include "host/types.h"

namespace sortie::host {

// Both may be repeated for one model.
void PreloadVoiceWithModelId(Model model);
void UnloadVoiceWithModelId(Model model);

// The language that the characters speak now, and those that the player may choose.
std::string GetCVLanguageCode();
TextList GetSystemAllowCVLanguageCodeList();

}  // namespace sortie::host
