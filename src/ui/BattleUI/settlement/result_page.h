// The result page and the grade stamp that is played on it.
#pragma once

#include "kit/node.h"
#include "protocol/battle_frame.h"
#include "ui/BattleUI/settlement/outcome.h"

namespace sortie::battle_ui::settlement {

inline constexpr Text kPage = frame::kSettlement;
inline constexpr Text kOwnSide = "Settlement_benfang";
inline constexpr Text kEnemySide = "Settlement_difang";
inline constexpr Text kDamageView = "_ScrollBase";

// The attacker's half of a ranked record.
inline constexpr Id kAttackerSequence = 1;

void DrawOwnRows(BattleKind kind, Version version);
void DrawEnemyRows(BattleKind kind, Version version);
// Each returns the percentage that its bar fills to.
double DrawOwnDamageBar(BattleKind kind);
double DrawEnemyDamageBar(BattleKind kind);
Millis DamageBarFilledAt(double percent);

}  // namespace sortie::battle_ui::settlement
