// The infantry attack from before units had infantry kinds.
#pragma once

namespace sortie::competition_skill_one::dormant {

// Passes the attack on as a message, once the step duration is over. Its pick is fixed on the bats.
void DispatchInfantryAttack();

// Each plays its kind for every attacker.
void PlayGrenadiersOld();
void PlayBatsOld();
void PlayBirdsOld();
void PlayBugsOld();
void PlayRocketeersOld();

}  // namespace sortie::competition_skill_one::dormant
