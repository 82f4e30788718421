/*
 * Dresses the screen for an airborne strike, from the covering layer to the wipe that ends it.
 * OpenSky creates the sky layer before the picture, which names that layer as its parent.
 * PassingCloud picks, places and stretches a cloud, then sets it on the flight that the caller
 * supplies.
 */
#include "battle/support/sky.h"

#include "base/numbers.h"
#include "battle/unit_base.h"
#include "battle/wipe.h"
#include "kit/forms.h"

namespace sortie::battle::support {

Node OpenSky() {
  FullScreen(0, kSkyLayer, kPlayBase, "IC_002").Z(850);
  return SkyPicture(0).Pos(0, 0).Anchor(0, 0);
}

Node SkyPicture(Millis time) {
  return Sprite(time, kSkyLayer + "_Sky_BG", kSkyLayer, "zdjtx-007")
      .Size(ScreenWidth(), ScreenWidth());
}

Node RandomCloud(Millis time, Text name, Text parent) {
  return Sprite(time, name, parent, PickRandom<Text>({"zdjtx-004", "zdjtx-005", "zdjtx-006"}));
}

void Stretch(const Node& node, double least, double most) {
  node.ScaleX(random(least, most));
  node.ScaleY(random(least, most));
}

Node PassingCloud(Millis time, Text name, Text parent, const CloudStream& stream) {
  const Node cloud = RandomCloud(time, name, parent);
  cloud.Pos(stream.x, random(stream.lowest, stream.highest)).Anchor(0, 50).Z(60);
  Stretch(cloud, 200, 500);
  return cloud.Run({stream.flight});
}

void ClosingWipe(Millis start, Text name, double heading) {
  // A heading of 1 starts at -1 screen width and travels 3, ending at 2; a heading of -1 goes from
  // 2 back to -1. The scale changes sign too, which mirrors the strip.
  const double from = heading > 0 ? -ScreenWidth() : 2 * ScreenWidth();
  SweepWipe(start, name, kPlayBase + "_BackgroundLayer_Son", kPlayBase,
            {.from = from, .heading = heading, .x_scale = -100 * heading});
}

}  // namespace sortie::battle::support
