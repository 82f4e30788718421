// An aircraft's duel with rockets or high-explosive shells.
#pragma once

#include "battle/shots/air_duel.h"

namespace sortie::battle::shots {

// How the duel is tied to the scene around it, whatever it fires.
struct RaidStaging {
  Text wipe_parent = kPlayBase;
  // Its cues also carry the direction, distance and move time where no receiver reads them.
  bool full_params = false;
  // The climb animates the play layer's figure, whichever image it moves.
  bool figure_on_play_layer = false;
};

struct AirRaid {
  RaidStaging staging = {};
  // When the view leaves the attacker for a screen of the target's own.
  Turns second_screen = Turns::kEarly;
  // At a ground target: the pause after the volley, and the ending of a hit.
  Millis volley_gap = 800;
  DuelEnding ground_hit;
};

inline constexpr DuelEnding kRocketsLand{.close_up = -1200,
                                         .hit_moment = 800,
                                         .end_time = 800,
                                         .step_duration = 1800,
                                         .block_marker = 0,
                                         .reaction = 2000};
// The target reacts at the same moment as above, but is not shaken before that.
inline constexpr DuelEnding kRocketsLandLate{.close_up = -1200,
                                             .hit_moment = 2800,
                                             .end_time = 0,
                                             .step_duration = 2800,
                                             .block_marker = 0,
                                             .reaction = 0};
inline constexpr DuelEnding kShellsLand{.close_up = -1200,
                                        .hit_moment = 800,
                                        .end_time = 800,
                                        .step_duration = 2800,
                                        .block_marker = 0,
                                        .reaction = 2000};
inline constexpr DuelEnding kFlakHits{.close_up = -1200,
                                      .hit_moment = 800,
                                      .end_time = 800,
                                      .step_duration = 800,
                                      .block_marker = 0,
                                      .reaction = 2000};

void PlayRocketRaid(const Shot& shot, const AirRaid& raid);
void PlayShellRaid(const Shot& shot, const AirRaid& raid);

// The pieces of those duels which other raids share.
inline constexpr Text kRaidFireSound = "fire_ap";
inline constexpr Text kFlakGunfire = "duikongpao_kaihuo";
inline constexpr Clip kAirRocket{"hangkonghuojiandan_feixing", 150};
inline constexpr Clip kRocketBurst{"behit_huojian", 150};

// Returns when the attacker fires.
Millis OpenRaid(const Shot& shot, const RaidStaging& staging, Turns drift);
void CloseRaid(const Shot& shot, const RaidStaging& staging, Millis time, const DuelEnding& hit);

// Straight ahead, with their smoke. Returns when the view may leave the attacker.
Millis FireTwoRockets(const Shot& shot, Millis fire);
// Not the same distance from the edge on both sides.
double FlakGunX(const Shot& shot);
// Two volleys. Returns when the second ends.
Millis FireFlakGun(const Shot& shot, Millis fire);

// The attacker and the sky give way to the ground; a dive also moves the view over it. Both return
// when the view has come near the target.
Millis LeaveSky(const Shot& shot, Millis time, const RaidStaging& staging);
Millis DiveToGround(const Shot& shot, Millis time, const RaidStaging& staging = {});
// What comes down there, and where it bursts; both count from 1 and are still to be played. Only
// `toward_target` and the bursts' own spacing are mirrored for the reverse side.
Node FallingShot(const Shot& shot, Millis time, const Clip& clip, int number, double toward_target,
                 Point2D offset);
Node GroundBurst(const Shot& shot, Millis time, const Clip& clip, int number, Point2D offset);

}  // namespace sortie::battle::shots
