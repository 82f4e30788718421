// The sky behind an air duel: blue tiles, clouds behind the close-ups and clouds in front of them.
#include "base/numbers.h"
#include "battle/AirCraft/reactions.h"
#include "battle/unit_base.h"
#include "host/messages.h"

namespace sortie::aircraft {
namespace {

using namespace battle;

constexpr Text kSkyQueue = "SkyCloud_BG";
constexpr Text kSkyLayer = "TankBattleUI_ImageBase_sky_bg";
constexpr Text kTopCloudLayer = "TankBattleUI_PlayBase_top_cloud_bg";
constexpr Text kTilePicture = "zdbj-064";

constexpr int kTiles = 5;
// One count runs on from the middle clouds into the top clouds.
constexpr int kLastMiddleCloud = 50;
constexpr int kLastRushingCloud = 60;
constexpr int kLastTopCloud = 100;

constexpr Id kDriftTag = 0;
constexpr Id kRushTag = 1;

std::string MiddleCloud(int number) {
  return Concat("TankBattleUI_ImageBase_MiddleCloud_", number);
}
std::string TopCloud(int number) { return Concat("TankBattleUI_PlayBase_TopCloud_", number); }

ActionList Drift(double distance, Millis period) {
  return {MoveBy(period, -distance, 0), Forever()};
}

Node ClearLayer(Text name, Text parent) {
  return Layer(0, name, parent, "IC_013", ScreenWidth(), ScreenHeight());
}

void LayTiles() {
  const double width = PictureWidth(kTilePicture);
  for (int tile = 1; tile <= kTiles; ++tile) {
    Sprite(0, Concat("TankBattleUI_ImageBase_bluesky_IMG", tile), kSkyLayer, kTilePicture)
        .Pos((tile - 1) * width, 0)
        .Anchor(0, 0)
        .Run(Drift(kTiles * width, 500000), kDriftTag);
  }
}

// The height too is drawn up to the screen's width, so some clouds pass above the top edge.
void Scatter(const Node& cloud, double column_x, const ActionList& drift) {
  const double x = column_x + random(0, ScreenWidth());
  const double y = random(0, ScreenWidth());
  cloud.Pos(x, y).Anchor(50, 50).Run(drift, kDriftTag);
}

void ScatterMiddleClouds() {
  const std::vector<Text> pictures = {"zdbj-065", "zdbj-066", "zdbj-067", "zdbj-068", "zdbj-069"};
  const ActionList drift = Drift(300000, 10000);
  const double spacing = PictureWidth(kTilePicture);
  for (int number = 1; number <= kLastMiddleCloud; ++number) {
    const int column = (number - 1) / 10;
    const Node cloud = Sprite(0, MiddleCloud(number), kSkyLayer, PickRandom(pictures));
    Scatter(cloud, column * spacing, drift);
  }
}

void ScatterTopClouds() {
  const std::vector<Text> pictures = {"zdbj-070", "zdbj-071"};
  const ActionList drift = Drift(3000000, 1000);
  const double spacing = PictureWidth("baiyun01");
  for (int number = kLastMiddleCloud + 1; number <= kLastTopCloud; ++number) {
    const int column = (number - kLastMiddleCloud - 1) / 2;
    const Node cloud = Sprite(0, TopCloud(number), kTopCloudLayer, PickRandom(pictures));
    Scatter(cloud, spacing * column * random(3, 8), drift);
  }
}

}  // namespace

// Leaves its queue selected.
void BuildSkyBackground() {
  SetQueuePRI(kSkyQueue);
  ClearLayer(kSkyLayer, kImageBase);
  LayTiles();
  ScatterMiddleClouds();
  ClearLayer(kTopCloudLayer, kPlayBase).Z(-1);
  ScatterTopClouds();
}

void SpeedUpClouds() {
  for (int number = 1; number <= kLastMiddleCloud; ++number) {
    Node(MiddleCloud(number)).Stop(kDriftTag).Run(Drift(600000, 500), kRushTag);
  }
  for (int number = kLastMiddleCloud + 1; number <= kLastRushingCloud; ++number) {
    Node(TopCloud(number)).Stop(kDriftTag).Run(Drift(6000000, 250), kRushTag);
  }
}

void RemoveSkyBackground() {
  CleanupQueuePRI(kSkyQueue);
  Node(kSkyLayer).Remove();
  Node(kTopCloudLayer).Remove();
}

}  // namespace sortie::aircraft
