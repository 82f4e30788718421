// Seen over the cannon's barrel, sixteen shells rain on the target under a darkening sky.
#include "base/numbers.h"
#include "battle/CompetitionShenWu/mo_skills.h"
#include "battle/mo/strike_stage.h"
#include "kit/forms.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;
using namespace battle::mo;

constexpr int kShells = 16;
constexpr Millis kOpenFire = 1100;
constexpr Millis kImpactDelay = 560;
constexpr shots::Clip kSmallBlast{"behit_jiguanpao_a", 120};

// Shells count from 1: the first is fired at 1100 and the sixteenth at 1100 + 135 * 15 = 3125.
constexpr Millis FiredAt(int shell) { return kOpenFire + 135 * (shell - 1); }

// The x of its points counts as the stage does.
struct Path {
  // How far the target is pushed aside.
  double push;
  Point2D start;
  Point2D landing;
  Point2D blast;
};

void SetDarkeningSky(StrikeStage& stage) {
  const Node sky = stage.Sky("jgp-003").Pos(stage.X(0), ScreenHeight()).Anchor(50, 100).Scale(160);
  stage.BringInTarget(-85000, 900, 50);
  Millis time = 0;
  for (const Text shade : {"SC_161", "SC_162", "SC_163"}) {
    FullScreen(time, sky + "_BlackLayer", sky, shade);
    time += 200;
  }

  // The sky shrinks from 160 to 100 while the target shrinks and moves aside, both from 200 to
  // 800, so the view seems to pull back. The barrel comes in when they are done.
  sky.At(200).Run({ScaleTo(600, 100)});
  stage.Figure(200)
      .Run({ScaleTo(600, stage.direction() * 20, 20)})
      .Run({MoveBy(600, stage.direction() * -70000, -10000)});
}

void FadeInBarrel(StrikeStage& stage) {
  const Side side = stage.side();
  // Made at 800 with a fade of 300 ms, the barrel is fully there at 1100, just as the first shell
  // is fired.
  const Node barrel = stage.Own(Sprite(800, kPlayBase + "_GunImage", kPlayBase, "jgp-005"));
  SetUIWideHeight(barrel.time(), barrel, kX, ScreenWidth());
  barrel.Anchor(side.Pick(100, 0), 0).Pos(side.Pick(ScreenWidth(), 0.0), 0);
  if (side == kObverse) barrel.Flip(kX);
  barrel.Z(900).Opacity(0).Run({FadeTo(300, 255)});
}

// The later a shell, the further it strays.
Path DrawPath(int shell, double direction) {
  const double push = random(-6000, 6000);
  const double start_x = random(700000, 1000000);
  // The push is multiplied by the shells already fired. With direction 1 and a push of 6000 the
  // first shell is not shifted at all, and the sixteenth is shifted by 90000.
  const double landing_x = random(-180000, -90000) + (shell - 1) * direction * push;
  const double blast_x = landing_x + random(-10000, 40000);
  // The same height is added at the start and at the landing, so a shell that starts higher also
  // lands higher.
  const double height = random(0, 200000);
  const double landing_y = height + random(80000, 120000);
  const double blast_y = landing_y + random(0, 20000);
  return {push, {start_x, ScreenHeight() + height}, {landing_x, landing_y}, {blast_x, blast_y}};
}

void FireShell(const StrikeStage& stage, Millis time, const Path& path) {
  const double length = random(100, 160);
  const double width = random(120, 200);
  // The length range is negative to match the minus sign in the first scale; with a positive one
  // the shell would turn over in flight. Both ranges are a tenth of the starting ones, which makes
  // the shell recede.
  const double far_length = random(-16, -10);
  const double far_width = random(12, 20);
  // A shell waits 50 ms, flies for 300 and is removed 10 ms before its blast. The first is fired
  // at 1100, arrives at 1450, goes at 1650 and bursts at 1660.
  Sprite(time, UniqueName("JiGuanPao_"), kPlayBase, "jgp-006")
      .Pos(stage.X(path.start.x), path.start.y)
      .Scale(-stage.direction() * length, width)
      .Z(900)
      .After(50)
      .Run({MoveTo(300, stage.X(path.landing.x), path.landing.y)})
      .Run({ScaleTo(300, stage.direction() * far_length, far_width)})
      .RemoveAt(time + 550);
}

void LandShell(const StrikeStage& stage, int shell, const Path& path) {
  const Millis time = FiredAt(shell) + kImpactDelay;
  if (!stage.missed()) {
    // Odd shells lift the target and even ones lower it by the same amount, so after sixteen
    // shells it is back at its height.
    stage.Figure(time).Run({MoveBy(40, 0, shell % 2 == 1 ? 5000 : -5000)});
    stage.Figure(time + 40).Run({MoveBy(40, -stage.direction() * path.push, 0)});
  }
  PlaySound(time, "onhit_ap");
  // With 870 the blast lies below the barrel and the shells, which stand at 900.
  stage.Blast(time, kSmallBlast, path.blast, random(100, 150), stage.went_wide() ? 870 : 900);
}

void Dodge(const StrikeStage& stage, Millis time) {
  const double direction = stage.direction();
  stage.ShowMissMarker(time, {-300000, 350000});
  RequestSound(time, "miss");
  stage.Figure(time)
      .Run({ScaleTo(200, direction * 16, 16)})
      .Run({MoveBy(200, direction * 145000, 0)})
      .After(200)
      .Run({MoveBy(2000, direction * 35000, 0)});
}

}  // namespace

void PlayMoMachineCannonHits() {
  StrikeStage stage(param::Role_Index.Int(), global::AOE_HIT_RESULT.String());
  SetDarkeningSky(stage);
  FadeInBarrel(stage);
  const Node lines = stage.SpeedLines(kOpenFire, 3, 200000, -90, -270000).ScaleY(75);
  for (int shell = 1; shell <= kShells; ++shell) {
    // Drawn once and given to both calls, because the numbers are random and the blast has to
    // match the flight.
    const Path path = DrawPath(shell, stage.direction());
    FireShell(stage, FiredAt(shell), path);
    // Dodging once is enough for the whole salvo. The quick step runs from 1300 to 1500 and is
    // over before the first impact at 1660.
    if (shell == 1 && stage.went_wide()) Dodge(stage, kOpenFire + 200);
    LandShell(stage, shell, path);
  }

  // 3125 + 560 = 3685. The target panel, the end of the speed lines and the finishing blow all
  // hang on this moment.
  constexpr Millis kLastImpact = FiredAt(kShells) + kImpactDelay;
  stage.ShowTargetPanel(kLastImpact);
  // A miss ends when the last blast has played out; otherwise FinishOff decides the end. The stage
  // stays for another 2100 ms either way.
  Millis end = kLastImpact + kSmallBlast.Length();
  if (!stage.missed()) {
    end = stage.FinishOff(kLastImpact, 100000);
    RequestSound(kLastImpact, "on_hit_tegong");
  }
  lines.RemoveAt(kLastImpact);
  stage.RemoveAt(end + 2100);
}

}  // namespace sortie::competition_shen_wu
