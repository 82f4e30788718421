/*
 * Builds two skies out of sprites and takes them down again. Each builder creates the sky layer
 * before anything else is put on it, and the tiled sky also needs the top layer before its top
 * clouds. The movement is given to each sprite as it is created, so nothing has to be updated
 * later.
 */
#include "base/numbers.h"
#include "battle/CompetitionSkillOne/dormant/older_shots.h"
#include "battle/playback.h"
#include "battle/sky.h"
#include "host/texts.h"
#include "protocol/params.h"

namespace sortie::competition_skill_one::dormant {
namespace {

using namespace battle::sky;

// The offset from the middle is mirrored along with the direction, but the height is not.
void SlowCloud(Text suffix, Text picture, double direction, Point2D offset, Millis period) {
  Sprite(0, kBlue + suffix, kSkyLayer, picture)
      .Pos(ScreenWidth() / 2 + offset.x * direction, ScreenHeight() / 2 + offset.y)
      .Run(Drift(50000 * direction, period));
}

// It sweeps across, and comes in again from beyond the edge with the same row and size.
void StreakCloud(int number, double direction) {
  const double middle = ScreenWidth() / 2;
  const double y = ScreenHeight() / 2 - random(-100000, 100000);
  const double x = middle + (number - 1) * random(200000, 300000) * direction;
  const double scale = random(100, 250);
  // Beyond the edge the clouds come from: with direction 1 the second one returns at the screen's
  // width plus 600000 to 800000, and with -1 at the same distance left of 0. The jump takes no
  // time, and the value is drawn once, so every round uses the same one.
  const double comeback = middle + middle * direction + number * random(300000, 400000) * direction;
  Sprite(0, UniqueName(kBlue + "_cloud_"), kSkyLayer, "baiyun03")
      .Pos(x, y)
      .Scale(scale)
      .Run({MoveBy(2000, -2700000 * direction, 0), MoveTo(0, comeback, y), Forever()});
}

// Their names keep them out of the live speed-up's reach.
void ScatterTopClouds() {
  const std::vector<Text> pictures = {"zdbj-070", "zdbj-071", "zdbj-072", "zdbj-073", "zdbj-074"};
  for (int i = 0; i < 10; ++i) {
    // Two clouds share a column: 0 and 1 are in column 0, 8 and 9 in column 4.
    const int column = i / 2;
    const std::string name = Concat("TankBattleUI_PlayBase_MiddleCloud_", kLastMiddleCloud + 1 + i);
    const Node cloud = Sprite(0, name, kTopCloudLayer, PickRandom(pictures));
    Scatter(cloud, column * TopCloudSpacing(), Drift(100000, 1000));
  }
}

}  // namespace

void BuildStreakingSky() {
  const battle::QueueScope queue(kQueue);
  const double direction = param::Direction.Number();
  CreateSkyLayer();
  Sprite(0, kBlue, kSkyLayer, kTilePicture)
      .Anchor(0, 0)
      .Pos(0, 0)
      .Size(ScreenWidth(), ScreenHeight());
  SlowCloud("_cloud1", "baiyun01", direction, {200000, 100000}, 4000);
  SlowCloud("_cloud2", "baiyun02", direction, {150000, -150000}, 1000);
  for (int number = 1; number <= 3; ++number) StreakCloud(number, direction);
}

// Leaves its queue selected.
void BuildTiledSky() {
  SetQueuePRI(kQueue);
  CommonLog(Concat("Direction===", param::Direction.Number()));
  CreateSkyLayer();
  LayTiles();
  ScatterMiddleClouds(Drift(30000, 1000));
  CreateTopCloudLayer();
  ScatterTopClouds();
}

void RemoveSkyBackground() {
  RemoveSky();
  CommonLog("sky removed");
}

}  // namespace sortie::competition_skill_one::dormant
