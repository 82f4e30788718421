// What kind of battle is fought: the global `BATTLE_ATTACK_TYPE`.
#pragma once

#include "host/types.h"

namespace sortie {

enum class BattleKind { kStage, kRanked, kRankedReplay, kOther };
BattleKind CurrentBattleKind();
// A stage battle is "PVE", a ranked one "PVP"; any other kind is only read.
void SetBattleKind(BattleKind kind);

constexpr bool IsAgainstPlayer(BattleKind kind) {
  return kind == BattleKind::kRanked || kind == BattleKind::kRankedReplay;
}

// The commander levels at which a ranked battle shows the skip button, and obeys it.
inline constexpr Id kRankedButtonLevel = 20;
inline constexpr Id kRankedSkipLevel = 35;

}  // namespace sortie
