// Armour-piercing shot from the ground: one flat shell, or two that climb to an aircraft.
#pragma once

#include "battle/shots/ground_duel.h"
#include "battle/shots/weapon.h"

namespace sortie::battle::shots {

inline constexpr BoardShot kPiercingBoardShot{
    .shell = "flycannon", .spark = "cjdt-001", .rest = 100};
inline constexpr FeatureShot kPiercingFeatureShot{.shell = "flycannon", .spark = "cjdt-001"};

inline constexpr FlatShot kPiercingFlatShot{
    .gun = {.sound = "fire_ap", .flash = {"openfire", 80}, .shell = "flycannon"},
    .muzzle_inset = 470000,
    .shell_inset = 260000,
    .decorations = {"pdck-001", {69000, 19000}, {20000, 19000}, {70000, 19000}},
    .chase = Turns::kEarly,
    .rest = 100,
    .spark = "cjdt-001",
};

void PlayPiercingDuel(const Shot& shot, const FlatShot& look);

}  // namespace sortie::battle::shots
