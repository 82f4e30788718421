// Rockets from the ground: two that come down on a ground unit, or a barrage at an aircraft.
#pragma once

#include "battle/shots/ground_duel.h"
#include "battle/shots/weapon.h"

namespace sortie::battle::shots {

inline constexpr BoardShot kRocketBoardShot{.shell = "flycannon_liezhihuojian", .spark = "gbd-001"};
inline constexpr FeatureShot kBlastFeatureShot{
    .shell = "flycannon_gaobao", .spark = "gbd-001", .fires_together = true};

// From the attacker's edge.
inline constexpr double kLauncherInset = 800000;

// Launches with the shot's fire frame. Returns the first rocket's arrival.
Millis FireRocketPair(const Shot& shot, Text rocket, Millis fire);
inline constexpr DuelEnding kRocketStrikes{
    .close_up = -600, .hit_moment = -200, .end_time = 0, .step_duration = -100, .block_marker = 0};

// Three flashes, a cut to the sky, and three more.
struct Barrage {
  Text flash;
  // From the attacker's edge.
  double muzzle_inset;
  // The last two flashes stand this far to the right, on both sides.
  double high_shift;
};
// Returns the moment from which its ending counts.
Millis FireBarrage(const Shot& shot, const Barrage& look, Millis fire);
inline constexpr DuelEnding kBarrageEnding{
    .close_up = -600, .hit_moment = 1300, .end_time = 0, .step_duration = -100, .block_marker = 0};

void PlayRocketDuel(const Shot& shot, SkyRemoval sky_removal);

}  // namespace sortie::battle::shots
