/*
 * Looks up a function pointer in the host's table on each call and falls back to a default when
 * the pointer is null. CallIfProvided covers the functions whose default is the zero value of
 * their result, or no action at all. A function with another default tests its pointer itself.
 * Nothing is cached here, so each call goes by the table as it stands at that moment.
 */
#include "base/optional_functions.h"

#include <ctime>

#include "host/optional.h"

namespace sortie {
namespace {

// The host's answer, or the result type's zero value when it lacks the function.
template <class Result, class... Parameters, class... Arguments>
Result CallIfProvided(Result (*OptionalFunctions::*function)(Parameters...),
                      Arguments... arguments) {
  // The member pointer picks one entry of the table. With a void result, the fallback Result() is
  // a valid expression that does nothing, so the same line serves the functions that return
  // nothing.
  const auto provided = GetOptionalFunctions().*function;
  return provided ? provided(arguments...) : Result();
}

}  // namespace

bool isEncryptDataHasContent(const Box& box) {
  const auto provided = GetOptionalFunctions().isEncryptDataHasContent;
  return provided ? provided(box) : box != Box() && box != Box("");
}

Seconds GetCurrentTime() {
  const auto provided = GetOptionalFunctions().GetCurrentTime;
  return provided ? provided() : std::time(nullptr);
}

std::string GetUpdateApplicationUrl() {
  return CallIfProvided(&OptionalFunctions::GetUpdateApplicationUrl);
}

std::string GetDescriptionWithDialogueStyleId(Id style) {
  return CallIfProvided(&OptionalFunctions::GetDescriptionWithDialogueStyleId, style);
}

std::string GetDramaEntryAdditionalContent(Id drama, Id entry) {
  return CallIfProvided(&OptionalFunctions::GetDramaEntryAdditionalContent, drama, entry);
}

// CallIfProvided would give 0 here, and a caller could not tell that from the default of -1.
Id GetScrambleEnemyPlayerID() {
  const auto provided = GetOptionalFunctions().GetScrambleEnemyPlayerID;
  return provided ? provided() : -1;
}

ResourceList GetScramblePhaseChallengeConsume(const IdList& revenges, Id challenge_type,
                                              bool not_enough_only) {
  const auto provided = GetOptionalFunctions().GetScramblePhaseChallengeConsume;
  if (provided) return provided(revenges, challenge_type, not_enough_only);
  // The fallback asks the host for a cost only when the list of revenges is empty. With one
  // revenge or more it returns an empty list, and neither the challenge type nor the flag matters.
  return revenges.empty() ? GetScramblePhaseChallengeCost(challenge_type, not_enough_only)
                          : ResourceList();
}

void RolePlayVoiceWithResPathDelay(Millis delay, Text path) {
  CallIfProvided(&OptionalFunctions::RolePlayVoiceWithResPathDelay, delay, path);
}

void PreloadVoiceWithDramaId(Id drama) {
  CallIfProvided(&OptionalFunctions::PreloadVoiceWithDramaId, drama);
}

void UnloadVoiceWithDramaId(Id drama) {
  CallIfProvided(&OptionalFunctions::UnloadVoiceWithDramaId, drama);
}

void TriggerRegisterEvRequiredIAPInfoEvent(Text trigger, Text event) {
  CallIfProvided(&OptionalFunctions::TriggerRegisterEvRequiredIAPInfoEvent, trigger, event);
}

void TriggerRegisterEvOnSDKUIMessageEvent(Text trigger, Text event, Id message) {
  CallIfProvided(&OptionalFunctions::TriggerRegisterEvOnSDKUIMessageEvent, trigger, event, message);
}

}  // namespace sortie
