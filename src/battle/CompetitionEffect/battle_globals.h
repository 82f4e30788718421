// The globals that every battle starts from.
#pragma once

#include "base/text.h"

namespace sortie::competition_effect {

inline constexpr Millis kDialogueTime = 1500;

// The per-unit globals exist for the handles from 0 to this one.
inline constexpr Unit kLastHandle = 15;
inline std::string FieldDebuffKey(Unit unit) { return Concat("ROLE_FIELD_DEBUFF_", unit); }

// Sets the battle constants, and forgets what the last battle's playbacks left.
void ResetBattleGlobals(Millis dialogue_time);

void ClearSettlementLists();
void StoreSettlementLists();

}  // namespace sortie::competition_effect
