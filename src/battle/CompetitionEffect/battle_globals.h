// The globals that every battle starts from.
#pragma once

#include "host/types.h"

namespace sortie::competition_effect {

inline constexpr Millis kDialogueTime = 1500;

// Sets the battle constants, and forgets what the last battle's playbacks left.
void ResetBattleGlobals(Millis dialogue_time);

void ClearSettlementLists();
void StoreSettlementLists();

}  // namespace sortie::competition_effect
