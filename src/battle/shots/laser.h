// One unit carries a laser, and some weapons draw its shots in a duel as a beam.
#pragma once

#include "battle/shots/ground_duel.h"

namespace sortie::battle::shots {

bool IsLaserUnit(Unit unit);

inline constexpr Gun kLaser{
    .sound = "laser_fire",
    .flash = {"jiguangfashe_lbd", 250},
    .shell = "jiguangfashezhong_lbd",
    .scale = 100,
};

// The flat shot. The laser unit's beam takes the same course, and ends in a burst.
Millis FireShellOrBeam(const Shot& shot, const FlatShot& look, Millis fire);

}  // namespace sortie::battle::shots
