/*
 * Schedules the salvos' blasts on a `StrikeStage` that is already set, then ends the scene with
 * either a finishing blast or a dodge. Both endings are timed from the last salvo, and the stage
 * goes 6000 after whichever was played.
 */
#include <algorithm>

#include "base/numbers.h"
#include "battle/mo/hit_scenes.h"
#include "kit/requests.h"

namespace sortie::battle::mo {
namespace {

constexpr Text kBlastSound = "onhit_he";
constexpr Millis kSecondBlast = 750;

void Explode(const StrikeStage& stage, Millis time, Point2D spot, bool rocks_target) {
  PlaySound(time, kBlastSound);
  stage.Blast(time, kBurst, spot, random(140, 210));
  if (rocks_target) {
    stage.Figure(time).Run({MoveBy(150, 0, 5000), MoveBy(150, 0, -5000), Repeat(2)});
  }
}

}  // namespace

Point2D FirstBlastSpot() { return {0, ScreenHeight() / 2 - 30000}; }
Point2D SecondBlastSpot() { return {65000, ScreenHeight() / 2 - 65000}; }

void PlaySalvos(StrikeStage& stage, const Salvos& salvos) {
  for (Id salvo = 1; salvo <= salvos.count; ++salvo) {
    const Millis start = salvos.StartOf(salvo);
    Explode(stage, start + salvos.first_blast, FirstBlastSpot(), true);
    // On a miss only the first blast rocks the target.
    Explode(stage, start + salvos.lag + kSecondBlast, SecondBlastSpot(), !stage.missed());
  }

  // Three salvos from 1000 with a lag of 100 give 2700. A count of 0 or less plays no blasts and
  // gives 800 before the start, plus the lag.
  const Millis last = salvos.StartOf(std::max<Id>(salvos.count, 0)) + salvos.lag;
  const Millis impact = last + kSecondBlast + kBurst.Length() - 500;
  const Millis dodge = last + 200;
  if (stage.missed()) {
    stage.ShowMissMarker(dodge, {60000, 350000});
    stage.Figure(dodge).Run({MoveBy(150, stage.direction() * 90000, 0)});
  } else {
    Node(kRadiatingLines).RemoveAt(impact);
    PlaySound(impact, kBlastSound);
    stage.FinishOff(impact, 260000);
  }
  // Must precede `RemoveAt`, which covers just the nodes owned by then.
  stage.ShowTargetPanel(impact);
  stage.RemoveAt((stage.missed() ? dodge : impact) + 6000);
}

}  // namespace sortie::battle::mo
