// How units take a shot, and the shows around the shots.
#pragma once

namespace sortie::aircraft {

// The hit unit's base bounces, or its close-up is knocked back.
void PlayBeHitReaction();
// A marker flies off a shot that did not land fully.
void PlayHitResultMarker();
// An aircraft's close-up crashes, any other explodes.
void PlayUnitDestroyed();
// An aircraft's attack on the board.
void PlayStrafingShot();

// The banner that opens a round phase.
void PlayRoundStageBanner();
// Tells the host's screen the field's height in each phase.
void AnswerFieldHeights();

// The drifting sky behind an air duel.
void BuildSkyBackground();
void SpeedUpClouds();
void RemoveSkyBackground();

namespace dormant {

// Aircraft take the hit like any other unit.
void PlayBeHitReaction();

}  // namespace dormant
}  // namespace sortie::aircraft
