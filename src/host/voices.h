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

void PreloadVoiceWithDialogueId(Id line);
// How long the line takes to say. The answer does not wait for the voice to load.
Millis GetVoiceTime(Id line);
// The figure says the line, moving its lips.
void RolePlayVoiceDelay(Millis delay, Text figure, Id line);

}  // namespace sortie::host
