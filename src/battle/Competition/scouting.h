// The scouting record: who scouted whom in the first turns, and how well.
#pragma once

#include "host/box.h"

namespace sortie::competition {

inline constexpr Id kScoutingMergeTurn = 3;
// From this turn on a scouting hit is an attack or nothing.
inline constexpr Id kFirstFightingTurn = 5;

BoxList EmptyObservationSlots();
void ResetScouting();
// Records the scouting action that the current hit belongs to, unless its scout was recorded last.
void RecordScouting();
// Leaves each scout once, with the mean of its values, and sets the exposure limit.
void MergeScouting();

}  // namespace sortie::competition
