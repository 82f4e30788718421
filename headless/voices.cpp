#include "host/voices.h"

#include "headless/timeline.h"

namespace sortie::host {

void PreloadVoiceWithModelId(Model model) { headless::Command(__func__, {model}); }
void UnloadVoiceWithModelId(Model model) { headless::Command(__func__, {model}); }

}  // namespace sortie::host
