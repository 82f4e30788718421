// An MO skill plays in three acts: the caster's banner, a cut-in, and the hit scene.
#pragma once

namespace sortie::competition_shen_wu {

// The openers, which lay the acts out.
void OpenMoSpecialAttack();
void OpenMoMachineCannon();
void OpenMoTwinCannon();
// It has no hit scene.
void OpenMoStatusCast();

// The caster speaks, and the figures of the other two acts are loaded.
void PlayMoDialogueBanner();

// Red speed lines cross the screen, and stay until their layer is removed.
void SweepSpeedLinesRight();
void SweepSpeedLinesLeft();
void RemoveMoLayer();

// The caster attacks.
void PlayMoSpecialAttackCutIn();
void PlayMoMachineCannonCutIn();
void PlayMoTwinCannonCutIn();
void PlayMoTwinCannonBarrage();
void PlayMoStatusCastCutIn();

// The main target is hit.
void PlayMoSpecialAttackHits();
void PlayMoMachineCannonHits();
void PlayMoTwinCannonHits();
// The be-hit effects of these skills draw nothing.
void NoteMoHit();

// The outcome: beside a single target, or on the column of heads of an area attack.
void ShowMoDamage();
void ShowMoMiss();
void BuildAreaPanel();
void ShowPanelDamage();

namespace dormant {

void OpenMoMachineCannon();
void PlayMoTwinCannonHitsSingleSalvo();
void ShowMoMissLoggingTarget();
void ShowMoMissOnAnchor();

}  // namespace dormant

}  // namespace sortie::competition_shen_wu
