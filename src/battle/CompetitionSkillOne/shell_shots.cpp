/*
 * Describes four kinds of shell as constant tables and hands the matching one to PlayShot. Each
 * table separates what a ground unit fires from what an aircraft fires, with a look for board and
 * feature shots and a function for the duel. The small functions at the top exist because a duel
 * entry takes nothing but the shot: they fill in the further arguments of the shared duels and
 * raids. The public functions take no arguments, which is the form the module's registration table
 * needs.
 */
#include "battle/CompetitionSkillOne/shell_shots.h"

#include "battle/CompetitionSkillOne/high_explosive_duel.h"
#include "battle/CompetitionSkillOne/sabot_duel.h"
#include "battle/shots/air_raid.h"
#include "battle/shots/gun_duel.h"
#include "battle/shots/piercing_duel.h"
#include "battle/shots/rocket_duel.h"

namespace sortie::competition_skill_one {
namespace {

using namespace battle::shots;

// The wipe has no parent here, and it is up to the host whether it shows.
constexpr RaidStaging kStaging{
    .wipe_parent = "", .full_params = true, .figure_on_play_layer = true};

void RocketDuel(const Shot& shot) { PlayRocketDuel(shot, SkyRemoval::kFirst); }

void RocketRaid(const Shot& shot) {
  PlayRocketRaid(
      shot, {.staging = kStaging, .second_screen = Turns::kAll, .ground_hit = kRocketsLandLate});
}

// Differs from the rocket raid in its gap of 600 between volleys and its own ground hit, and it
// leaves the second screen at the default.
void HighExplosiveRaid(const Shot& shot) {
  PlayShellRaid(shot, {.staging = kStaging, .volley_gap = 600, .ground_hit = kShellsLand});
}

// Works on a copy, so that heeds_build is switched on here without changing the shared piercing
// look.
void ArmourPiercingDuel(const Shot& shot) {
  FlatShot look = kPiercingFlatShot;
  look.decorations.heeds_build = true;
  PlayPiercingDuel(shot, look);
}

// An aircraft fires solid shot from its cannon.
constexpr Attack kCannonAttack{.duel = PlayCannonDuel, .area = AreaDuel::kRecorded};

// From the air the feature shot has the piercing look instead of the blast, and no board shot is
// named, so that field keeps its default.
constexpr Weapon kRocket{
    .fire_frame = "openfire_huojian",
    .from_ground = {kRocketBoardShot, kBlastFeatureShot, RocketDuel, AreaDuel::kMainTargetOnly},
    .from_air = {.feature = kPiercingFeatureShot,
                 .duel = RocketRaid,
                 .area = AreaDuel::kMainTargetOnly},
};

constexpr Weapon kHighExplosive{
    .fire_frame = "openfire_gaobao",
    .from_ground = {BoardShot{.shell = "flycannon", .spark = "gbd-001"}, kBlastFeatureShot,
                    PlayHighExplosiveDuel, AreaDuel::kMainTargetOnly},
    .from_air = {.feature = kPiercingFeatureShot,
                 .duel = HighExplosiveRaid,
                 .area = AreaDuel::kMainTargetOnly},
};

// The ground attack names no area, so it keeps the default of Attack, unlike the rocket and
// high-explosive tables. Its air attack is the same cannon as for sabot.
constexpr Weapon kArmourPiercing{
    .fire_frame = "openfire",
    .from_ground = {kPiercingBoardShot, kPiercingFeatureShot, ArmourPiercingDuel},
    .from_air = kCannonAttack,
};

// The fire frame is read from the gun, which keeps it the same as the flash in the duel.
constexpr Weapon kSabot{
    .fire_frame = kSabotGun.flash.frames,
    .from_ground = {kSabotBoardShot, kSabotFeatureShot, PlaySabotDuel},
    .from_air = kCannonAttack,
};

}  // namespace

void PlayRocketShot() { PlayShot(kRocket); }
void PlayHighExplosiveShot() { PlayShot(kHighExplosive); }
void PlayArmourPiercingShot() { PlayShot(kArmourPiercing); }
void PlaySabotShot() { PlayShot(kSabot); }

}  // namespace sortie::competition_skill_one
