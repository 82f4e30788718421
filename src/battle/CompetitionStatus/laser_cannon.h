// The laser cannon, which is always shown as a duel.
#pragma once

namespace sortie::competition_status {

void PlayLaserCannonShot();
void PlayLaserImpact();

}  // namespace sortie::competition_status
