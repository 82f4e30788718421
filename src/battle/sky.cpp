/*
 * Builds the sky on two clear, screen-sized layers: the lower one carries the tiles and middle
 * clouds, the upper one is for the top clouds. Tiles and middle clouds name the sky layer as their
 * parent, so it is created before them.
 */
#include "battle/sky.h"

#include "base/numbers.h"
#include "battle/unit_base.h"
#include "host/messages.h"
#include "kit/forms.h"

namespace sortie::battle::sky {
namespace {

Node ClearLayer(Text name, Text parent) {
  return Layer(0, name, parent, kClearColour, ScreenWidth(), ScreenHeight());
}

}  // namespace

std::string MiddleCloud(int number) {
  return Concat("TankBattleUI_ImageBase_MiddleCloud_", number);
}

ActionList Drift(double distance, Millis period) {
  return {MoveBy(period, -distance, 0), Forever()};
}

void CreateSkyLayer() { ClearLayer(kSkyLayer, kImageBase); }

void CreateTopCloudLayer() { ClearLayer(kTopCloudLayer, kPlayBase).Z(-1); }

void LayTiles(const ActionList& drift) {
  const double width = PictureWidth(kTilePicture);
  for (int number = 1; number <= kTiles; ++number) {
    // Anchored at a corner and set one picture width apart, the tiles join without gaps: for a
    // width w they start at 0, w, 2w, 3w and 4w.
    const Node tile = Sprite(0, Concat(kBlue, number), kSkyLayer, kTilePicture)
                          .Pos((number - 1) * width, 0)
                          .Anchor(0, 0);
    if (!drift.empty()) tile.Run(drift, kDriftTag);
  }
}

void Scatter(const Node& cloud, double column_x, const ActionList& drift) {
  const double x = column_x + random(0, ScreenWidth());
  const double y = random(0, ScreenWidth());
  cloud.Pos(x, y).Anchor(50, 50).Run(drift, kDriftTag);
}

void ScatterMiddleClouds(const ActionList& drift) {
  const std::vector<Text> pictures = {"zdbj-065", "zdbj-066", "zdbj-067", "zdbj-068", "zdbj-069"};
  const double spacing = PictureWidth(kTilePicture);
  for (int number = 1; number <= kLastMiddleCloud; ++number) {
    // Integer division puts ten clouds in a column: 1 to 10 give column 0, 11 to 20 column 1, and
    // 41 to 50 column 4.
    const int column = (number - 1) / 10;
    const Node cloud = Sprite(0, MiddleCloud(number), kSkyLayer, PickRandom(pictures));
    Scatter(cloud, column * spacing, drift);
  }
}

void RemoveSky() {
  CleanupQueuePRI(kQueue);
  Node(kSkyLayer).Remove();
  Node(kTopCloudLayer).Remove();
}

}  // namespace sortie::battle::sky
