// The sky of the airborne support strikes: its layer, its clouds and the wipe that closes it.
#pragma once

#include "kit/node.h"

namespace sortie::battle::support {

inline constexpr Text kSkyLayer = "TankBattleUI_PlayBase_Fighter_HalfBody_MaskBG";
inline constexpr Text kClosingWipe = "TankBattleUI_PlayBase_BackgroundLayer2";

// Covers the battle at once, and returns the picture of the sky.
Node OpenSky();
// That picture alone, still to be placed. It is a square as wide as the screen.
Node SkyPicture(Millis time);

// One of the three cloud pictures.
Node RandomCloud(Millis time, Text name, Text parent);
// Draws a scale for each axis.
void Stretch(const Node& node, double least, double most);
// A stretched cloud that starts at `x` and anywhere between two heights, and flies past.
struct CloudStream {
  double x;
  double lowest;
  double highest;
  UIAction flight;
};
Node PassingCloud(Millis time, Text name, Text parent, const CloudStream& stream);

// Sweeps to the right, or to the left for a `heading` of -1, and stays beyond the screen's edge.
void ClosingWipe(Millis start, Text name = kClosingWipe, double heading = 1);

}  // namespace sortie::battle::support
