/*
 * Sends a band of speed lines across a layer of its own, to the right or to the left, and leaves
 * that layer standing until RemoveMoLayer is called.
 */
#include "battle/CompetitionShenWu/mo_skills.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "kit/forms.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;

constexpr Text kMoLayer = "TankBattleUI_PlayBase_MoLayer";

void Sweep(double scale_x, double end_x) {
  const QueueScope queue;
  // The lines start in the middle and their move is relative, so taking the middle off end_x makes
  // end_x the place where they stop.
  const double middle = ScreenWidth() / 2;
  FullScreen(0, kMoLayer, kPlayBase, "IC_014");
  Frames(0, kMoLayer + "_suduxian", kMoLayer, "suduxianhong")
      .Loop(200)
      .Pos(middle, 320000)
      .Anchor(100, 50)
      .Scale(scale_x, 400)
      .Run({AccelerateBy(600, end_x - middle, 0, 10000)});
}

}  // namespace

void SweepSpeedLinesRight() { Sweep(400, 2160000); }
void SweepSpeedLinesLeft() { Sweep(-400, -2000000); }

void RemoveMoLayer() {
  const QueueScope queue;
  Node(kMoLayer).Remove();
}

}  // namespace sortie::competition_shen_wu
