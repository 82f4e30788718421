// High explosive from the ground: one lobbed shell, or two pairs of shots at an aircraft.
#pragma once

#include "battle/shots/shot.h"

namespace sortie::competition_skill_one {

void PlayHighExplosiveDuel(const battle::shots::Shot& shot);

}  // namespace sortie::competition_skill_one
