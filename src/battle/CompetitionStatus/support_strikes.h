// The strikes of called-in support units. The air fight is played by CompetitionShenWu.
#pragma once

namespace sortie::competition_status {

void OpenParatroopStrike();
void PlayParatroopDrop();

// The three call strikes open with this banner, and go on with a cut-in and a hit scene each.
void PlaySupportCallBanner();

void OpenMissileRaidStrike();
void PlayMissileLaunchCutIn();
void PlayMissileHits();

void OpenArtilleryStrike();
void PlayArtilleryRadioCall();
void PlayArtilleryHits();

void OpenBomberStrike();
void PlayBomberCutIn();
void PlayBombHits();

namespace dormant {

void PlaySupportCallBannerOld();

}  // namespace dormant

}  // namespace sortie::competition_status
