// The air-fight strike: a support pilot flies in and strafes the target.
#pragma once

#include "host/types.h"

namespace sortie::competition_shen_wu {

// The opener makes both figures, and the scene takes them over.
inline constexpr Text kPilotFigure = "AirBattel_Meizi_1";
inline constexpr Text kTargetFigure = "AirBattel_Meizi_2";

// The opener's roll of 1 to 100 chooses between the scene's fly-by and its dialogue.
constexpr bool IsFlyBy(double odds) { return odds > 50; }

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
