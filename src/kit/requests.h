// What every screen and playback asks of the host's own screens: sounds, voices, toasts, the wait
// box and the back key.
#pragma once

#include "host/types.h"

namespace sortie {

// The player's switches.
bool SoundIsOn();
bool MusicIsOn();
bool VoiceIsOn();
// The storage key of the server the player last chose.
inline constexpr Text kStoredServerKey = "AREA_CODE";
// That server and the current account, joined by "_": the heart of the keys that the device stores
// for one player.
std::string ServerAndAccount();

// A one-shot sound, if "Sound" is on now.
void PlaySound(Millis time, Text sound);
// Leaves the test of the switch to the host. A looped sound is stopped by its key.
void RequestSound(Millis time, Text sound, bool loop = false, Text key = "");
void StopSound(Millis time, Text key);
// A line of the kind `line` from the model's dialogue; `figure` moves its lips.
void RequestVoice(Millis time, Model speaker, Tag line, Text figure = "");

void ShowToast(Text text, Millis time = 0);
// As an immediate send, which joins no queue.
void ShowToastAtOnce(Text text);
// In the style of a refusal.
void ShowWarningToast(Text text);
// The two kinds of wait box.
inline constexpr Text kConnectingWait = "Connect";
inline constexpr Text kLoadingWait = "Load";
void ShowWaitBox(Text type, Millis time = 0);
void HideWaitBox(Millis time = 0);

// Makes the back key press this control until it is popped.
void PushBackButton(Text control, Millis time = 0);
void PopBackButton(Millis time = 0);

// The build's value for a key, "" when it has none, and whether that value is "ON".
std::string PackageValue(Text key);
bool PackageSwitch(Text key);
// The build's switches that several modules ask.
inline constexpr Text kSkipBattleSwitch = "SKIP_BATTLE";
inline constexpr Text kExtraAttributeSwitch = "ATTRI_EXTRA_MODE";

}  // namespace sortie
