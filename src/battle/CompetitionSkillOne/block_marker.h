// The caption that says that the armour took most of a hit.
#pragma once

namespace sortie::competition_skill_one {

// Beside the base of the unit `Role_Index`, toward the middle of the board.
void ShowBlockHitMarkerOnUnit();
// At the point `X`, `Y`.
void ShowBlockHitMarkerAtPoint();

}  // namespace sortie::competition_skill_one
