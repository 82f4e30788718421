// The two rows of unit bases, and what the scouting rounds and the terrain put on them.
#pragma once

namespace sortie::competition_effect {

// The bases are built off screen during the opening, and put in place when it ends.
void BuildUnitBases();
void MoveUnitsIn();

// Round 5: the sides compare what they scouted, and each unit's exposure shows from then on.
void PlayScoutingContest();
void FillScoutBar();
void BuildExposureBars();
void UpdateExposureBar();

// Terrain statuses are noted as they come and go, and drawn when a round begins.
void NoteTerrainStatus();
void ForgetTerrainStatus();
void DrawTerrainMarkers();

namespace dormant {
void BuildUnitBasesWithEmblems();
void MoveUnitsInCountingEveryDuel();
void PlayScoutingContestWithoutExposure();
}  // namespace dormant

}  // namespace sortie::competition_effect
