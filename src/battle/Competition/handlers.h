// What the module makes of each step of the battle record.
#pragma once

#include "protocol/fx_messages.h"
#include "protocol/globals.h"

namespace sortie::competition {

inline bool BattleIsSkipped() { return global::SKIP_BATTLE_BOOL.Bool(); }
// The package switch that makes every hit a ricochet.
inline constexpr Text kAlwaysRicochet = "COMPETITION_RICOCHET";

// flow.cpp: the frame of battle, turn and action.
void InitRecordGlobals();
void StartBattle();
void BeginTurn();
void BeginAction();
void WaitForStep();
void EndAction();
void EndBattle();

// hit_result.cpp
void InterpretHitResult();

// implementations.cpp: what the other handlers book.
void PlayAttack();
void ShowHpDecrease();
void PlayBeHit();
void ShowHpIncrease();

// attribute_changes.cpp
void OnSkillDecrease();
void OnStatusDecrease();
void OnStatusDamage();
void OnSkillIncrease();
void OnNaturalChange();
void CountResistedFootmen();

// notices.cpp: entries that are only passed on.
void AnnounceUnitMove();
void AnnounceSkillMove();
void AnnounceDeath();
void AnnounceSpecial(FxMessageId notice);
template <FxMessageId kNotice>
void Notice() {
  AnnounceSpecial(kNotice);
}
void NoticeOnSelfOrOther();
void AnnounceStatusAdded();
void AnnounceStatusRemoved();
void AnnounceStatusTriggered();
void AnnounceTerrainStatusAdded();
void AnnounceTerrainStatusRemoved();

namespace dormant {
void OnSkillDecrease();
void OnSkillIncrease();
void LogStatus();
}  // namespace dormant

}  // namespace sortie::competition
