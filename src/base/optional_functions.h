// The optional host functions: each is the host's own if it has one, else the default named here.
#pragma once

#include "host/resources.h"

namespace sortie {

// By default false for the empty box and the empty text, and true for all else.
bool isEncryptDataHasContent(const Box& box);
// By default the device's clock.
Seconds GetCurrentTime();

// By default "".
std::string GetUpdateApplicationUrl();
std::string GetDescriptionWithDialogueStyleId(Id style);
std::string GetDramaEntryAdditionalContent(Id drama, Id entry);
// By default -1.
Id GetScrambleEnemyPlayerID();
// By default nothing for a revenge, and the host's cost of the phase otherwise.
ResourceList GetScramblePhaseChallengeConsume(const IdList& revenges, Id challenge_type,
                                              bool not_enough_only);

// By default these do nothing.
void RolePlayVoiceWithResPathDelay(Millis delay, Text path);
void PreloadVoiceWithDramaId(Id drama);
void UnloadVoiceWithDramaId(Id drama);
void TriggerRegisterEvRequiredIAPInfoEvent(Text trigger, Text event);
void TriggerRegisterEvOnSDKUIMessageEvent(Text trigger, Text event, Id message);

}  // namespace sortie
