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

void PlayRocketRaid(const Shot& shot, const AirRaid& raid);
void PlayShellRaid(const Shot& shot, const AirRaid& raid);

}  // namespace sortie::battle::shots
