// A computed battle on its way to the screen, and what it awarded.
#pragma once

#include "host/cards.h"

namespace sortie::host {

// The battle that the player engaged last.
Id GetLastEngageChallengeReplayCode();
// Loads a battle for playback and answers with LoadReplayResult.
void ReplayCombatByID(Id replay_code);
// Plays the battle that has just been loaded; nothing when none was.
void StartBattleReplay();
// Plays the last battle once more, without preparing it again.
void RePlay();
// Ends the playback at the battle's result.
void SkipCombatPlayToResult();

// kCardExpKind lists the experience of the absorbed cards, in their order.
ResourceList GetCompetitionAward(ResourceKind kind);
std::vector<AbsorbedCapsule> GetBattleAbsorbeCapsule();
// The commander experience.
double GetCompetitionExp();

// Shows the loading screen with this picture, then goes on to the host's screen `target`.
void EnterLoadingWithResource(Millis duration, Id target, Text picture);

}  // namespace sortie::host
