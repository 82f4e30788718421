/*
 * Plays a strike in which shells dive at a target one after another over a tilting ground.
 * PlayDivingShells owns the timeline: it sets the scene, launches the shells, lets the target
 * react and replaces each shell with a burst. Its node lists say what shakes at the last burst and
 * what is removed together. Whether the strike missed or went wide changes the landing points, the
 * reaction and the bursts.
 */
#include <algorithm>

#include "base/lists.h"
#include "battle/mo/hit_scenes.h"
#include "kit/requests.h"

namespace sortie::battle::mo {
namespace {

constexpr Millis kZoomStart = 350;
constexpr Millis kZoomTime = 800;
constexpr Millis kZoomEnd = kZoomStart + kZoomTime;

// Up, down past the start and back, four times over.
ActionList Quake(Millis beat, double height) {
  // The four moves add up to zero, so a pass ends where it began. It takes four beats: a beat of
  // 35 gives 140 a pass and 560 in all.
  return {MoveBy(beat, 0, height), MoveBy(beat, 0, -height), MoveBy(beat, 0, -height),
          MoveBy(beat, 0, height), Repeat(4)};
}

void SetTiltingGround(StrikeStage& stage, NodeList& shaken) {
  const double direction = stage.direction();
  shaken.Add(stage.Sky("tgpd-001").Pos(ScreenCentre()).Scale(200));
  const Node ground = shaken.Add(stage.Ground().Scale(200));
  stage.BringInTarget(-145000, 900, 50);
  shaken.Add(stage.target().base);

  // The ground and the figure turn by the same angle from 350 to 1150, so the target seems to stay
  // on the tilting ground while the view draws back. The sky keeps still.
  ground.At(kZoomStart)
      .Run({RotateBy(kZoomTime, direction * -10)})
      .Run({ScaleTo(kZoomTime, 120)})
      .Run({MoveBy(kZoomTime, 0, 50000)});
  stage.Figure(kZoomStart)
      .Run({ScaleTo(kZoomTime, direction * 15, 15)})
      .Run({RotateBy(kZoomTime, direction * -10)})
      .Run({MoveBy(kZoomTime, direction * -110000, -10000)});
}

// The lines that race over the ground and around the target until the last burst.
NodeList RushLines(StrikeStage& stage) {
  NodeList lines;
  const auto ground_line = [&](Text suffix, Text picture, double anchor_x, double scale) {
    return lines.Add(Sprite(kZoomEnd, kCutInLayer + suffix, kCutInLayer, picture)
                         .Pos(stage.X(-180000), 240000)
                         .Anchor(anchor_x, 100)
                         .Scale(scale)
                         .Rotate(stage.direction() * -10)
                         .Z(800));
  };
  // A step of length 0 jumps to the small size. Each loop ends at the scale its line was created
  // with, so the repeat shows no break: here 50 grows to 120, jumps to 20 and returns to 50 within
  // 240.
  ground_line("_LandLine1", "tgpd-005", 100, 50)
      .Run({ScaleTo(168, 120), ScaleTo(0, 20), ScaleTo(72, 50), Forever(1)});
  ground_line("_LandLine2", "tgpd-006", 56, 120)
      .Run({ScaleTo(0, 20), ScaleTo(300, 120), Forever(1)});
  ground_line("_LandLine3", "tgpd-007", 0, 80)
      .Run({ScaleTo(96, 120), ScaleTo(0, 20), ScaleTo(144, 80), Forever(1)});
  lines.Add(stage.SpeedLines(kZoomEnd, 1, 150000, -80, -320000));
  return lines;
}

struct Approach {
  Point2D from;
  double rotation = 0;
};

// A fifth shell has none, and starts in the screen's corner.
Approach ApproachOf(const StrikeStage& stage, Id shell) {
  const double top = ScreenHeight();
  const double direction = stage.direction();
  // Shells are numbered from 1, so shell 2 takes the second entry. The x distances and the
  // rotations follow the target's side; the heights do not.
  return getValue<Approach>({{{stage.X(800000), top + 100000}, 0},
                             {{stage.X(850000), top - 300000}, direction * 25},
                             {{stage.X(900000), top - 600000}, direction * 40},
                             {{stage.X(300000), -300000}, direction * 65}},
                            shell);
}

void Dive(const StrikeStage& stage, Id shell) {
  const auto number = static_cast<double>(shell);
  const Approach approach = ApproachOf(stage, shell);
  // Shells that go wide share one landing point. Otherwise each lands 12000 lower than the one
  // before: shell 1 at 230000, shell 3 at 206000.
  const Point2D landing = stage.went_wide()
                              ? Point2D{stage.X(-350000), 200000}
                              : Point2D{stage.X(-200000), 230000 - 12000 * (number - 1)};
  // Shells appear 250 apart. Shell 2 appears at 2100, leaves at 2150 and lands at 2900.
  Sprite(1600 + 250 * number, Concat(kBlastPrefix, shell), kPlayBase, "tgpd-004")
      .Pos(approach.from)
      .Scale(-stage.direction() * 180, 180)
      .Rotate(approach.rotation)
      .Z(900)
      .After(50)
      .Run({MoveTo(750, landing), Ease(250)})
      .Run({ScaleTo(750, -stage.direction() * 20, 20), Ease(250)});
}

void React(const StrikeStage& stage, Millis time) {
  if (stage.missed()) {
    stage.ShowMissMarker(time, {-300000, 350000});
    stage.Figure(time).Run({MoveBy(200, stage.direction() * 45000, 0)});
  } else {
    // The first burst comes 460 after the reaction's start, so the figure begins to shake 10 after
    // it.
    stage.Figure(time + 470).Run(Quake(35, 15000));
  }
}

// It takes its shell's name, and so its place.
Node Burst(const StrikeStage& stage, Millis time, Id shell) {
  const Node burst =
      Frames(time, Concat(kBlastPrefix, shell), kPlayBase, kBurst.frames).Play(kBurst.frame_time);
  // A wide burst is half as large, stands farther toward the edge and lies on a lower layer.
  if (stage.went_wide()) {
    return burst.Pos(stage.X(-300000), 200000).Scale(stage.direction() * 150, 150).Z(870);
  }
  return burst.Pos(stage.X(-150000), 230000).Scale(stage.direction() * 300, 300).Z(900);
}

}  // namespace

void PlayDivingShells(Unit target, Text hit_result, Id shells) {
  StrikeStage stage(target, hit_result);
  NodeList shaken;
  SetTiltingGround(stage, shaken);
  const NodeList lines = RushLines(stage);
  RequestSound(1650, "on_hit_tegong");
  for (Id shell = 1; shell <= shells; ++shell) Dive(stage, shell);

  // Shells land 250 apart but burst 200 apart, so the 50 per shell keeps every burst behind its
  // landing. Of four shells, the first lands at 2650 and bursts at 2910, the last lands at 3400
  // and bursts at 3510. A negative count is treated as 0.
  const Millis reaction = 2250 + 50 * static_cast<double>(std::max<Id>(shells, 0));
  React(stage, reaction);
  Millis impact = reaction + 260;
  stage.ShowTargetPanel(impact);
  NodeList bursts;
  for (Id shell = 1; shell <= shells; ++shell) {
    impact += 200;
    // A burst joins both lists: it shakes with the scene, but is removed before it.
    shaken.Add(bursts.Add(Burst(stage, impact, shell)));
  }

  // `impact` is now the moment of the last burst. Without shells it is still 2510, and the scene
  // shakes and ends all the same.
  lines.RemoveAt(impact);
  for (const Text name : shaken.names()) Node(name, impact).Run(Quake(50, 25000));
  const Millis end = impact + kBurst.Length();
  bursts.RemoveAt(end);
  // The stage outlasts the bursts by 3015, which leaves the target's panel time to show.
  stage.RemoveAt(end + 3015);
}

}  // namespace sortie::battle::mo
