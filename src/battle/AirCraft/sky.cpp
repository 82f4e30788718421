// The live sky, whose clouds can be made to race.
#include "battle/sky.h"

#include "base/numbers.h"
#include "battle/AirCraft/reactions.h"
#include "host/messages.h"

namespace sortie::aircraft {
namespace {

using namespace battle::sky;

// Top clouds numbered above this keep their slow drift when the others start to race.
constexpr int kLastRushingCloud = 60;
constexpr int kLastTopCloud = 100;

constexpr Id kRushTag = 1;

// Clouds are found again by name alone, so building and speeding up must both take the name from
// here.
std::string TopCloud(int number) { return Concat("TankBattleUI_PlayBase_TopCloud_", number); }

void ScatterTopClouds() {
  const std::vector<Text> pictures = {"zdbj-070", "zdbj-071"};
  const ActionList drift = Drift(3000000, 1000);
  const double spacing = TopCloudSpacing();
  for (int number = kLastMiddleCloud + 1; number <= kLastTopCloud; ++number) {
    // Two clouds share a column: the first two numbers give 0, the next two 1. Column 0 has offset
    // 0 whatever the random factor is.
    const int column = (number - kLastMiddleCloud - 1) / 2;
    const Node cloud = Sprite(0, TopCloud(number), kTopCloudLayer, PickRandom(pictures));
    Scatter(cloud, spacing * column * random(3, 8), drift);
  }
}

}  // namespace

// Leaves its queue selected.
void BuildSkyBackground() {
  SetQueuePRI(kQueue);
  CreateSkyLayer();
  LayTiles(Drift(kTiles * PictureWidth(kTilePicture), 500000));
  ScatterMiddleClouds(Drift(300000, 10000));
  // The top clouds are children of this layer, so it must exist before they are scattered.
  CreateTopCloudLayer();
  ScatterTopClouds();
}

void SpeedUpClouds() {
  for (int number = 1; number <= kLastMiddleCloud; ++number) {
    // The slow drift is stopped first, or both moves would pull at the cloud. The new one covers
    // 600000 in 500 instead of 300000 in 10000, which is 40 times as fast.
    Node(MiddleCloud(number)).Stop(kDriftTag).Run(Drift(600000, 500), kRushTag);
  }
  for (int number = kLastMiddleCloud + 1; number <= kLastRushingCloud; ++number) {
    Node(TopCloud(number)).Stop(kDriftTag).Run(Drift(6000000, 250), kRushTag);
  }
}

void RemoveSkyBackground() { RemoveSky(); }

}  // namespace sortie::aircraft
