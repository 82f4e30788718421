/*
 * Plays the general shot as a rocket raid: a copy of kGeneralWeapon keeps its air feature shot but
 * gets its own firing frame, log title and duel.
 */
#include "battle/AirCraft/attack_shots.h"
#include "battle/shots/air_raid.h"

namespace sortie::aircraft::dormant {
namespace {

using namespace battle::shots;

void RaidOnTwoScreens(const Shot& shot) {
  PlayRocketRaid(shot, {.second_screen = Turns::kAll, .ground_hit = kRocketsLandLate});
}

}  // namespace

void PlayGeneralRocketShot() {
  Weapon weapon = kGeneralWeapon;
  weapon.fire_frame = "openfire_huojian";
  // Only `feature` is carried over; whatever else from_air holds falls back to its defaults.
  weapon.from_air = {.feature = weapon.from_air.feature, .duel = RaidOnTwoScreens};
  weapon.log_title = kBlastLogTitle;
  PlayShot(weapon);
}

}  // namespace sortie::aircraft::dormant
