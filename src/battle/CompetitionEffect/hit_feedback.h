// What the board shows of a shot and its damage.
#pragma once

namespace sortie::competition_effect {

// The attacker and its targets step out of their rows, and back when the action ends.
void HighlightAttack();
void RestoreObverseBases();
void RestoreReverseBases();

// The HP bar falls when the hit is felt, and the digits follow.
void DropHp();
void ShowDamageDigits();
void ShowCriticalDigits();
void ShowAreaDamageDigits();
void ThrowRicochetPin();
void DropDuelHpBar();
void ShowStatusHit();

void ShowInfantryLosses();
void UpdateInfantryIcons();

// In the all-shot round nothing is shown; what happens only goes on lists.
void RecordAllShotAttack();
void RecordAllShotHpDrop();
void RecordAllShotDeath();
void RecordAllShotMiss();

namespace dormant {
void DropHpAsBoardShot();
void DropHpWithFlyingLabel();
void ShowWideDamageDigits();
void ShowWideCriticalDigits();
void ShowWideAreaDamageDigits();
void PlayHurtFrames();
void PlayEmptyAttack();
}  // namespace dormant

}  // namespace sortie::competition_effect
