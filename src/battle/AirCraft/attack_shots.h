// The attack shots that units on the ground and in the air fire alike.
#pragma once

#include "battle/shots/weapon.h"

namespace sortie::aircraft {

// Rockets.
void PlayGeneralAttackShot();
// Armour-piercing shot from the ground, the cannon from the air.
void PlayPiercingAttackShot();
// High explosive, shown as an aircraft's whoever fires it.
void PlayAircraftAttackShot();

namespace dormant {
void PlayFighterGunShot();
void PlayGeneralRocketShot();
}  // namespace dormant

// The rows that the dormant shots vary.
extern const battle::shots::Weapon kGeneralWeapon;
extern const battle::shots::Weapon kAircraftWeapon;

}  // namespace sortie::aircraft
