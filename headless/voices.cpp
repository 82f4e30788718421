/*
 * Keeps the voice language and the list of allowed ones, both first set by the scenario. No sound
 * is loaded here: the preload and unload calls only leave a command in the timeline. Lengths of
 * spoken lines come from the game's data.
 */
#include "host/voices.h"

#include "headless/game/game.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/scene/scene.h"
#include "headless/timeline.h"
#include "host/data_packages.h"

namespace sortie::host {
namespace {

using namespace headless;

struct Voices {
  std::string language;
  TextList allowed;
};

const WorldSection kVoices("voices", [](Input section) {
  section.Read("language", Service<Voices>().language);
  section.Read("allowed", Service<Voices>().allowed);
});

}  // namespace

void PreloadVoiceWithModelId(Model model) { Command(__func__, {model}); }
void UnloadVoiceWithModelId(Model model) { Command(__func__, {model}); }

void SetCVLanguageCode(Text code) {
  Command(__func__, {code});
  // Set directly rather than in the command's answer, so GetCVLanguageCode gives the new code
  // within the same handler.
  Service<Voices>().language = code;
}

std::string GetCVLanguageCode() { return Service<Voices>().language; }
TextList GetSystemAllowCVLanguageCodeList() { return Service<Voices>().allowed; }

void PreloadVoiceWithDialogueId(Id line) { Command(__func__, {line}); }
Millis GetVoiceTime(Id line) { return TheGame().lines[line].voice_time; }
void RolePlayVoiceDelay(Millis delay, Text figure, Id line) {
  Operate(delay, __func__, figure, {line});
}

}  // namespace sortie::host
