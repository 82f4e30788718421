// What the player sees where a shot lands, and the gifts of the seasonal event.
#pragma once

namespace sortie::competition_skill_two {

// Shells that pierce, or glance off.
void PlayArmourPiercingImpact();
void PlayHardCoreImpact();
void PlayShapedChargeImpact();
void PlaySquashHeadImpact();
void PlaySabotImpact();

// Shells that only explode.
void PlayHighExplosiveImpact();
void PlayRocketImpact();
void PlaySecondRocketImpact();

// Also silences the machine gun with which the target has been resisting.
void PlayInfantryImpact();

// Decides whether this battle shows a gift, and which.
void DispatchSeasonalGift();
void ShowRicochetGift();
void ShowFallingGift();
void ShowGiftPlane();

namespace dormant {
// One look for every kind of shell, and no messages.
void PlayGenericImpact();

// These show the shell whoever fires it.
void PlayArmourPiercingImpact();
void PlayArmourPiercingImpactWithRunUp();
void PlayArmourPiercingImpactWithLongShake();
void PlayHighExplosiveImpact();
void PlayRocketImpact();

// This one shows nothing of an aircraft's shell.
void PlaySabotImpact();
}  // namespace dormant

}  // namespace sortie::competition_skill_two
