// The shots of the shells that ground units and aircraft both carry.
#pragma once

namespace sortie::competition_skill_one {

void PlayRocketShot();
void PlayHighExplosiveShot();
void PlayArmourPiercingShot();
void PlaySabotShot();

}  // namespace sortie::competition_skill_one
