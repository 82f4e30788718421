// The director: what frames the shots of a battle, from its opening to its end.
#pragma once

#include "host/types.h"

namespace sortie::competition_effect {

// battle_globals.cpp
void InitBattleGlobals();

// battle_flow.cpp
void StartBattle();
void SkipPlayback();
void AddToHideList();
void EndBattle();
void TearDownBattle();

// opening.cpp
void PlayOpening();

// round_begin.cpp
void BeginRound();

// action_end.cpp
void LogActionBegin();
void LogUnitMove();
void EndAction();
void ResetUnitBases();

// unit_death.cpp
void ShowUnitDeath();
void GreyAreaTarget();

// relay.cpp
void SteppedRelay();
// Has the relay deliver the message at `time`, in five steps.
void SendByRelay(Millis time, FxMessageId id);

// voices.cpp
void UnloadBattleVoices();

namespace dormant {
void PlayOpeningBehindShutters();
void PlaySelfBuiltOpening();
void ShowUnitDeath();
void MarkHitResult();
void ShowStageBannerWithInfo();
void ShowStageBannerWithVerdicts();
void PreloadBattleVoices();
}  // namespace dormant

// What the dormant handlers share with the live ones.
void MarkUnitDead(Millis duel_hold);
IdList ModelsOfAllUnits();

}  // namespace sortie::competition_effect
