// The full-screen banner on which the caster speaks before an MO skill or a support strike.
#pragma once

#include "battle/side.h"
#include "kit/node.h"

namespace sortie::battle::mo {

// How long it shows: the global `MO_DIALOGUE_TIME`.
Millis BannerTime();

struct Banner {
  // Gives the head and the line.
  Model speaker;
  Side side;
  double z = 900;
  // When the head's frame starts to slide in. The rest of the banner does not wait for it.
  Millis frame_start = 0;
  // Turns the head of a reverse-side speaker toward the middle of the screen.
  bool mirrors_head = false;
};

inline constexpr Text kBannerLine = "Battle_Dialogue_BackgroundLayer_BG_duihaukuangText";

// Returns when the banner is gone.
Millis ShowBanner(const Banner& banner);

// A speaker's words in the frame beside the head, at the frame's moment.
void WriteLine(const Node& frame, Text name, Text words, Point2D top_left);

}  // namespace sortie::battle::mo
