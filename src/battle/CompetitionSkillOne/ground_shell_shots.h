// The shots of the shells that only ground units carry.
#pragma once

namespace sortie::competition_skill_one {

void PlaySquashHeadShot();
void PlayShapedChargeShot();
void PlayHardCoreShot();
void PlayGroundRocketShot();

// Hides the background from the board shots of every weapon.
void CreateBlackBackdrop();

namespace dormant {

// One silent sabot for all seven kinds of shell, and always a plain hit.
void PlayShellShotGenericOld();
// The sabot, fired at an aircraft as at a ground unit.
void PlaySabotShotOld();

}  // namespace dormant
}  // namespace sortie::competition_skill_one
