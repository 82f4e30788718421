// The first armour-piercing shot, four drafts of an air duel made from it, and their skies.
#pragma once

namespace sortie::competition_skill_one::dormant {

// The five differ only in their duel. None asks what kind of unit fires or is fired at.
void PlayPiercingShotOld();
void PlayFlakShotOld();
void PlayBombShotOld();
void PlayCannonShotOld();
void PlayAirRocketShotOld();

// One stretched picture and five clouds, which fly against `Direction`.
void BuildStreakingSky();
// The live sky's forerunner: its tiles stand still, and it has few and slow top clouds.
void BuildTiledSky();
void RemoveSkyBackground();

}  // namespace sortie::competition_skill_one::dormant
