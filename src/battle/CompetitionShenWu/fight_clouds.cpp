// The clouds that stream past the pilot, and the two that drift over the strafed target.
#include "base/numbers.h"
#include "battle/CompetitionShenWu/air_fight.h"
#include "battle/CompetitionShenWu/dogfight.h"
#include "battle/playback.h"
#include "battle/support/sky.h"
#include "battle/unit_base.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;
using namespace battle::support;

constexpr Text kFightCloudQueue = "Fight_Cloud";
constexpr Text kHitCloudQueue = "Hit_Cloud";

void StreamClouds(Millis first_wave, Millis interval, const CloudStream& stream) {
  for (int wave = 0; wave < 12; ++wave) {
    for (int number = 1; number <= 4; ++number) {
      // The stray is multiplied by the cloud's number, which spreads a wave out: in the wave due
      // at 1800, cloud 1 comes between 1600 and 2000 and cloud 4 between 1000 and 2600.
      const Millis time = first_wave + interval * wave + number * random(-200, 200);
      PassingCloud(time, Concat(kSkyLayer, "_Cloud_IMG_Random_", number), kSkyLayer, stream);
    }
  }
}

// CloudType sets the direction as well as the distance: 1 drifts 270000 to the right in 5000 ms,
// -1 as far to the left, and 0 stands still.
void DriftHitCloud(Text name, Text picture, double x) {
  Sprite(0, name, kPlayBase, picture)
      .Pos(x, ScreenHeight() - 100000)
      .Anchor(50, 50)
      .Scale(200)
      .Z(130)
      .Run({MoveBy(5000, param::CloudType.Number() * 270000, 0)});
}

}  // namespace

void StartFightClouds() {
  const QueueScope queue(kFightCloudQueue);
  // Clouds start 100000 beyond the right edge and fly the width plus 900000, so they end at
  // -800000. The last of the twelve waves is due around 21600.
  StreamClouds(1800, 1800,
               {.x = ScreenWidth() + 100000,
                .lowest = 0,
                .highest = ScreenHeight(),
                .flight = MoveBy(1500, -(ScreenWidth() + 900000), 0)});
}

// The pilot has slowed down, so a slower stream takes over.
void StopFightClouds() {
  // The fast stream's queue is cleared first, or its remaining waves would mix with the slow ones,
  // which fly for 4500 ms instead of 1500.
  CleanupQueuePRI(kFightCloudQueue);
  StreamClouds(200, 5000,
               {.x = ScreenWidth(),
                .lowest = -ScreenHeight() / 2,
                .highest = ScreenHeight() / 2,
                .flight = MoveBy(4500, -(ScreenWidth() + 300000), 0)});
}

void ShowHitClouds() {
  const QueueScope queue(kHitCloudQueue);
  DriftHitCloud(kRightHitCloud, "zdjtx-004", ScreenWidth() - 360000);
  DriftHitCloud(kLeftHitCloud, "zdjtx-006", 100000);
}

void ClearHitClouds() { CleanupQueuePRI(kHitCloudQueue); }

}  // namespace sortie::competition_shen_wu
