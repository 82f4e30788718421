// What kind of battle is fought: the global `BATTLE_ATTACK_TYPE`.
#pragma once

namespace sortie {

enum class BattleKind { kStage, kRanked, kRankedReplay, kOther };
BattleKind CurrentBattleKind();
// A stage battle is "PVE", a ranked one "PVP"; any other kind is only read.
void SetBattleKind(BattleKind kind);

constexpr bool IsAgainstPlayer(BattleKind kind) {
  return kind == BattleKind::kRanked || kind == BattleKind::kRankedReplay;
}

}  // namespace sortie
