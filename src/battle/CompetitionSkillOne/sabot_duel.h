// Discarding sabot from the ground: one flat shell, or a salvo of three at an aircraft.
#pragma once

#include "battle/shots/board_shot.h"
#include "battle/shots/ground_duel.h"

namespace sortie::competition_skill_one {

// Board, feature and duel shots all take their spark from here.
inline constexpr Text kSabotSpark = "tkd-001";
// The duel, the board shot and the feature shot draw on this one gun, so a new shell picture
// reaches all of them.
inline constexpr battle::shots::Gun kSabotGun{
    .sound = "fire_apds", .flash = {"openfire_tuoke", 80}, .shell = "flycannon_tuoke"};

inline constexpr battle::shots::BoardShot kSabotBoardShot{kSabotGun.shell, kSabotSpark};
inline constexpr battle::shots::FeatureShot kSabotFeatureShot{kSabotGun.shell, kSabotSpark};

// The salvo at an aircraft also measures its muzzles from shell_inset, so moving the flat shell
// moves those three flashes too.
inline constexpr battle::shots::FlatShot kSabotFlatShot{
    .gun = kSabotGun,
    .muzzle_inset = 580000,
    .shell_inset = 320000,
    .decorations = {.reference_picture = "pdck-005",
                    .ballistic_cap = {39000, 87000},
                    .piercing_cap = {-30000, 87000},
                    .tracer = {55000, 87000},
                    .scale = 90,
                    .heeds_build = true},
    .course = {.end_inset = 120000, .short_end = {-390000, 0}, .dust = {-320000, 180000}},
    .chase = battle::shots::Turns::kEarly,
    .spark = kSabotSpark,
};

// Expects a shot from the ground; an aircraft may be its target.
void PlaySabotDuel(const battle::shots::Shot& shot);

}  // namespace sortie::competition_skill_one
