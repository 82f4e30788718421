// The air-fight strike: a support pilot flies in and strafes the target.
#pragma once

namespace sortie::competition_shen_wu {

void OpenAirFightStrike();
void PlayDogfightScene();

void StartFightClouds();
void StopFightClouds();
void ShowHitClouds();
void ClearHitClouds();

// These two also show the outcome of a paratroop drop.
void ShowAirFightDamageNumbers();
void ShowAirFightMiss();

namespace dormant {

void PlayCloudStrafeScene();
void PlayMaskedAirFight();
void PlayPilotCardAirFight();

void OpenParatroopStrikeOld();
void PlayParatroopDropOld();

}  // namespace dormant

}  // namespace sortie::competition_shen_wu
