// The functions that a host may leave out. The layer calls them through base/optional_functions.h,
// which answers with a default where the table has none.
#pragma once

#include "host/resources.h"

namespace sortie::host {

struct OptionalFunctions {
  // False for a key that nobody set, true for a set box even when it holds 0 or false.
  bool (*isEncryptDataHasContent)(const Box& box) = nullptr;
  // Where the full application package is fetched from.
  std::string (*GetUpdateApplicationUrl)() = nullptr;
  Id (*GetScrambleEnemyPlayerID)() = nullptr;
  void (*RolePlayVoiceWithResPathDelay)(Millis delay, Text path) = nullptr;
  void (*PreloadVoiceWithDramaId)(Id drama) = nullptr;
  void (*UnloadVoiceWithDramaId)(Id drama) = nullptr;
  std::string (*GetDescriptionWithDialogueStyleId)(Id style) = nullptr;
  std::string (*GetDramaEntryAdditionalContent)(Id drama, Id entry) = nullptr;
  void (*TriggerRegisterEvRequiredIAPInfoEvent)(Text trigger, Text event) = nullptr;
  void (*TriggerRegisterEvOnSDKUIMessageEvent)(Text trigger, Text event, Id message) = nullptr;
  // On the clock of every other time that the host gives.
  Seconds (*GetCurrentTime)() = nullptr;
  ResourceList (*GetScramblePhaseChallengeConsume)(const IdList& revenges, Id challenge_type,
                                                   bool not_enough_only) = nullptr;
};

// The ones that this host has. The table does not change once the modules are loaded.
const OptionalFunctions& GetOptionalFunctions();

// What a phase of the ranked challenge costs. Not optional: the last one's default asks it.
ResourceList GetScramblePhaseChallengeCost(Id challenge_type, bool not_enough_only);

}  // namespace sortie::host
