/*
 * Reads the player's and the build's settings, and passes requests on to the host's screens as UI
 * messages. A request with arguments writes them into shared params and then sends its message, so
 * the writes must come before the send. Requests share these params, and a value stays until the
 * next write, so a request has to set every param its message relies on.
 */
#include "kit/requests.h"

#include "base/lists.h"
#include "base/text.h"
#include "host/audio.h"
#include "host/messages.h"
#include "host/system.h"
#include "host/texts.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"

namespace sortie {

// Only the exact text "On" counts; whatever else is stored reads as off.
bool SoundIsOn() { return GetStorageKeyValue("Sound") == "On"; }
bool MusicIsOn() { return GetStorageKeyValue("Music") == "On"; }
bool VoiceIsOn() { return GetStorageKeyValue("Voice") == "On"; }

std::string ServerAndAccount() {
  return Concat(GetStorageKeyValue(kStoredServerKey), "_", GetCurrentAccountID());
}

void PlaySound(Millis time, Text sound) {
  // The switch is tested at the call, not when the sound is due, so switching sound off in between
  // does not cancel it here.
  if (SoundIsOn()) PlaySoundEffectDelay(time, sound, false);
}

void RequestSound(Millis time, Text sound, bool loop, Text key) {
  param::Sound.Set(sound);
  param::Bool_Loop.Set(loop);
  // Written even when empty, so that the key of an earlier request does not go along with this
  // sound.
  param::KEY.Set(key);
  SendMessageForUIDelay(time, UI_PLAY_SOUND);
}

void StopSound(Millis time, Text key) {
  param::KEY.Set(key);
  SendMessageForUIDelay(time, UI_STOP_SOUND);
}

void RequestVoice(Millis time, Model speaker, Tag line, Text figure) {
  param::Model_ID.Set(speaker);
  param::Attri_Label.Set(line);
  param::ModelControl.Set(figure);
  SendMessageForUIDelay(time, UI_PLAY_VOICE);
}

void ShowToast(Text text, Millis time) {
  param::Client_Hint.Set(text);
  // Not the argument of the same name: 3000 travels with the text, while the argument delays the
  // message itself.
  param::time.Set(3000);
  SendMessageForUIDelay(time, UI_SHOW_TOAST);
}

void ShowToastAtOnce(Text text) {
  param::Client_Hint.Set(text);
  param::time.Set(3000);
  SendMessageToUI(UI_SHOW_TOAST);
}

void ShowWarningToast(Text text) {
  param::Client_Hint.Set(text);
  param::time.Set(3000);
  SendMessageForUIDelay(0, UI_SHOW_WARNING_TOAST);
}

void ShowWaitBox(Text type, Millis time) {
  param::Type.Set(type);
  SendMessageForUIDelay(time, UI_SHOW_WAIT_BOX);
}

void HideWaitBox(Millis time) { SendMessageForUIDelay(time, UI_HIDE_WAIT_BOX); }

void PushBackButton(Text control, Millis time) {
  param::BackButton.Set(control);
  SendMessageForUIDelay(time, UI_PUSH_BACK_BUTTON);
}

void PopBackButton(Millis time) { SendMessageForUIDelay(time, UI_POP_BACK_BUTTON); }

std::string PackageValue(Text key) {
  // Entries are split at "|" and key from value at ":", so "A:ON|B:OFF" gives "OFF" for B. One key
  // is asked for, so the first result is its value.
  return First(ParseKeyFromString(GetPackageSepcialCustomCode(), "|", ":", {std::string(key)}));
}

// Compares with "ON" in capitals, unlike the player's switches, which are stored as "On".
bool PackageSwitch(Text key) { return PackageValue(key) == "ON"; }

}  // namespace sortie
