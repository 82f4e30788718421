// What the missiles, the artillery shell and the bombs do to their target on the strike stage.
#include "base/numbers.h"
#include "battle/CompetitionStatus/support_strikes.h"
#include "battle/mo/hit_scenes.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_status {
namespace {

using namespace battle;

// Six bombs walk across the target's duel image, in its space. Returns when the last one starts.
Millis DropStick(mo::StrikeStage& stage) {
  constexpr Millis kFallTime = 500;
  constexpr Point2D kFall{-100000, -450000};
  const double direction = stage.direction();
  const Text parent = stage.target().base;
  Millis time = 300;
  for (int number = 1; number <= 6; ++number) {
    // Added before use, so the bombs start at 500, 700 and so on up to 1500, which is the value
    // returned. The last blast follows at 2000.
    time += 200;
    // Bomb 1 starts at x 500000 and bomb 6 at -150000, before `direction` mirrors them. Each falls
    // 100000 further along, so the blasts run from 400000 to -250000.
    const Point2D start{630000.0 - 130000 * number,
                        ScreenHeight() / 2 + 100000 + random(-30000, 30000)};
    const Node bomb = Sprite(time, Concat(kCutInLayer, "_FallBoom_", number), parent, "zhadan-002");
    stage.Own(bomb)
        .Pos(direction * start.x, start.y)
        .Rotate(direction * 15)
        .Z(910)
        .Run({AccelerateBy(kFallTime, direction * kFall.x, kFall.y, 100000)})
        .RemoveAt(time + kFallTime);
    // The blast takes over at the moment and place where the fall ends, so it must be worked out
    // from the same kFall and kFallTime.
    stage.Own(Frames(time + kFallTime, bomb + "_Blast", parent, "dusty"))
        .Pos(direction * (start.x + kFall.x), start.y + kFall.y)
        .Scale(150)
        .Z(911)
        .Play(400);
  }
  return time;
}

void RockTarget(mo::StrikeStage& stage, Millis time) {
  // Each up and down cancels out, so the figure ends where it stood.
  stage.Figure(time).Run({MoveBy(100, 0, 10000), MoveBy(100, 0, -10000), Repeat(5)});
  PlaySound(time, "onhit_he");
  stage.Own(shots::Spawn(time, "behit_huojian", mo::kBlastPrefix, kPlayBase))
      .Pos(stage.X(0), ScreenHeight() / 2 + 80000)
      .Scale(stage.direction() * 150, 150)
      .Z(900)
      .Play(200);
}

void DodgeBombs(const mo::StrikeStage& stage, Millis time) {
  // No move back follows: the figure stays 90000 behind its place.
  stage.Figure(time).Run({MoveBy(500, stage.direction() * -90000, 0)});
  stage.ShowMissMarker(time, {60000, 280000}, -80000);
}

}  // namespace

// The missiles are seen only as their blasts.
void PlayMissileHits() {
  mo::StrikeStage stage(param::target_role.Int(), global::AOE_HIT_RESULT.String());
  SetOpenSky(stage, {.target_z = 800, .zoom_start = 300, .zoom_time = 500});
  PlaySalvos(stage, {.count = param::Shoot_RoundNum.Int(), .start = 800, .first_blast = 50});
}

void PlayArtilleryHits() {
  mo::PlayDivingShells(param::target_role.Int(), param::hit_result.String(), 1);
}

void PlayBombHits() {
  mo::StrikeStage stage(param::target_role.Int(), global::AOE_HIT_RESULT.String());
  param::Fire_Frame.Set("openfire_tegong");
  SetOpenSky(stage, {.target_z = 800, .zoom_start = 0, .zoom_time = 800});
  stage.Figure(0).Show();

  // The reaction begins at 1500, when the last bomb starts and not when it lands. By then three
  // have landed, at 1000, 1200 and 1400.
  const Millis last_bomb = DropStick(stage);
  if (stage.missed()) {
    DodgeBombs(stage, last_bomb);
  } else {
    RockTarget(stage, last_bomb);
  }
  stage.ShowTargetPanel(last_bomb);
  // 1500 + 3000 = 4500, which leaves 2500 after the last blast begins.
  stage.RemoveAt(last_bomb + 3000);
}

}  // namespace sortie::competition_status
