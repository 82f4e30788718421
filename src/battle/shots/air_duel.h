// The opening of an aircraft's duel, and the moves of its close-up.
#pragma once

#include "battle/close_up.h"
#include "battle/shots/duel.h"

namespace sortie::battle::shots {

enum class Wipe { kAcross, kDown };

struct AirOpening {
  Wipe wipe = Wipe::kAcross;
  Text wipe_parent = kPlayBase;
  // The message param, if any, that tells the sky the attacker's direction.
  Text direction_key = "";
  Turns drift = Turns::kEarly;
  // The propeller starts as the dialogue ends, not as the close-up enters.
  bool heard_first = false;
};
// The wipe, the sky, the dialogue, and the close-up on the upper row. Returns when its attack pose
// ends.
Millis OpenAirDuel(const Shot& shot, const AirOpening& opening);

// The one on the play layer if it is there now, else the one that the dialogue will build.
CloseUp FindCloseUp(Unit unit);

// The tag of the flights that run beside a close-up's own bobbing.
inline constexpr Id kFlightTag = 1;
// Runs on to `x`, then pulls up while it moves `sweep` further.
UIAction PullUp(ActionMode mode, double x, double sweep);

}  // namespace sortie::battle::shots
