// The attack of the footmen that a unit carries.
#pragma once

namespace sortie::competition_skill_one {

// One footman on the board, or up to five in a duel, of the kind that the attacker's template
// names. A unit of no known kind shows nothing and leaves the pacing alone.
void PlayInfantryAttack();

}  // namespace sortie::competition_skill_one
