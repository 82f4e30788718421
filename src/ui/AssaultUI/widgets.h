// The pictures and controls that the raid screen's panels have in common.
#pragma once

#include "kit/node.h"

namespace sortie::assault_ui {

inline constexpr Text kShadeColour = "IC_014";

inline constexpr Text kStagePlate = "kjtx-004";
inline constexpr Text kStagePanelPicture = "kjtx-029";
inline constexpr Text kRedMark = "kjtx-003";
inline constexpr Text kTick = "kpxx-046";
inline constexpr Text kClock = "zj-003";
inline constexpr Text kDummyBattlePicture = "kjtx-022";
// An attack button tells the host how wide this is.
inline constexpr Text kAttackBar = "jddt-022";

// The lit star is also the icon of raid points.
constexpr Text StarPicture(bool lit, bool air = false) {
  if (air) return lit ? "kjtx-040" : "kjtx-041";
  return lit ? "kjtx-007" : "kjtx-008";
}

// A colour layer as large as the screen.
Node ScreenLayer(Text name, Text parent, Text colour);
// A picture stretched over the screen.
Node ScreenPicture(Text name, Text parent, Text picture);
// A label that shows the client text of `key`.
Node KeyLabel(Text name, Text parent, Text key, double size);
// Three stars side by side from `first`, named `prefix`, "_Star_" and their number.
std::vector<Node> DrawThreeStars(Text prefix, Text parent, Point2D first, double lit, bool air);

// A place in the column of buttons along the screen's right edge.
struct SidePlace {
  double y;
  double anchor_y;
  double z;
};
inline constexpr SidePlace kAttackPlace{324000, 0, 200};
inline constexpr SidePlace kFormationPlace{320000, 100, 110};
inline constexpr SidePlace kDummyBattlePlace{220000, 100, 110};
inline constexpr SidePlace kBackPlace{30000, 0, 200};
Node SideButton(Text name, Text parent, Text picture, SidePlace place);

}  // namespace sortie::assault_ui
