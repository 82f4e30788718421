// The rocket launch and the howitzer: the portrait in one panel, the weapon in the other.
#include "battle/CompetitionSkillOne/cut_ins.h"
#include "battle/CompetitionSkillOne/cut_ins/beats.h"
#include "battle/shots/effects.h"
#include "kit/requests.h"

namespace sortie::competition_skill_one {
namespace {

using namespace battle;
using namespace cut_in;
using shots::Clip;
using shots::kShellPrefix;
using shots::PlayOut;

constexpr Text kFacultyText = "_WeaponFont1";
constexpr Text kNicknameText = "_WeaponFont2";
// The portrait's slide and the labels' flight share this length, so they come to rest together.
constexpr Millis kEntrance = 500;

struct Panels {
  Node left;
  Node right;
  Node mid_line;
};

// The left panel is anchored at its lower left corner and the right one at its lower right, so
// each grows inward from the edge it is put on. The panels come back without a position, which the
// caller has to set; only the dividing line is already placed.
Panels SplitScreen(Text left, Text right, Text mid_line) {
  PlaySound(0, "super_hit");
  ShowLayer();
  return {Sprite(0, kCutInLayer + "_LeftBase", kCutInLayer, left).Anchor(0, 0),
          Sprite(0, kCutInLayer + "_RightBase", kCutInLayer, right).Anchor(100, 0),
          Sprite(0, kCutInLayer + "_MidLine", kCutInLayer, mid_line).Pos(ScreenCentre())};
}

struct Framing {
  Text mask;
  double z = 500;
  double figure_y = -240000;
  double x_scale = 100;
};

// The portrait slides down its own half of the screen. Returns its figure.
Node LowerPortrait(Side side, const Framing& framing) {
  // The mask stands in the acting side's lower corner, and the holder starts at the top edge in
  // the middle of that half. On a screen 960000 wide that is x 240000 on the obverse side and
  // 720000 on the reverse side.
  const double width = ScreenWidth();
  Mask(Node(CutInFigure(kMainPortrait).mask), framing.mask)
      .Anchor(side.Pick(0, 100), 0)
      .Pos(side.Pick(0.0, width), 0);
  const Node figure = SlideIn(kMainPortrait, side,
                              {.holder = {side.Pick(width / 4, 3 * width / 4), ScreenHeight()},
                               .slide = {0, -200000},
                               .figure = {0, framing.figure_y},
                               .length = kEntrance,
                               .z = framing.z,
                               .x_scale = framing.x_scale});
  // The portrait stops when its slide is over, at 500, and attacks at 1250.
  ActOut(kEntrance, kEntrance + 750);
  Speak(-(VoiceLoadTime() + 100), voice::kEntry);
  return figure;
}

// The label flies one screen's width, flat, and then unfolds.
void Unfold(const Node& label, Point2D start, double heading) {
  // `start` has to be one screen's width away from the final place, against the heading. A label
  // for x 50000 that flies right starts at 50000 minus the width. It lands at 500 and has its full
  // height at 800.
  label.Pos(start)
      .Scale(100, 10)
      .Run({MoveBy(kEntrance, heading * ScreenWidth(), 0)})
      .At(kEntrance)
      .Run({ScaleTo(300, 100)});
}

Node Spawn(Millis time, Text frames, Text parent = kCutInLayer) {
  return shots::Spawn(time, frames, kShellPrefix, parent);
}

// Anchored at the bottom centre, so the plume rises from its foot, at twice its width.
void Plume(Millis time, Side side, Text frames, Point2D foot) {
  PlayOut(Spawn(time, frames).Anchor(50, 0).Pos(foot).ScaleX(side.direction() * 200).Z(50),
          {frames, 120});
}

// Counted from `time`, the rocket creeps up 100000 until 500, hangs, dips by 20000 from 700 to 800
// and then shoots up a whole screen height until 1100.
void LaunchRocket(Millis time, Side side, double column) {
  constexpr Text kRocket = "dhhjd-001";
  const Point2D centre = PictureCentre(kRocket);
  Plume(time, side, "pensheyan", {column, -100000});
  const Node rocket = Sprite(time, UniqueName(kShellPrefix), kCutInLayer, kRocket)
                          .Pos(column, centre.y + 35000)
                          .Run({MoveBy(500, 0, 100000)});
  Plume(time + 100, side, "penshehuo", {column, -35000});
  // A child of the rocket, so it follows the climb without a move of its own. It hangs from its
  // top edge at the rocket's tail, and the negative Z keeps it behind the rocket.
  Spawn(time + 500, "huojiandanweiyan", rocket)
      .Anchor(50, 100)
      .Pos(centre.x, 35000)
      .ScaleX(side.direction() * 220)
      .Z(-10)
      .Loop(50);
  rocket.After(700).Run({MoveBy(100, 0, -20000), MoveBy(300, 0, ScreenHeight())});
}

void PlayRocketLaunch(Side side) {
  const QueueScope queue;
  const double width = ScreenWidth();
  constexpr Text kLaunchPanel = "zd-002";
  const Text own_panel = side.Pick<Text>("zd-003", "zd-004");
  // The portrait's panel is on the left on the obverse side and on the right on the reverse side.
  // The same picture also serves as the portrait's mask below, which cuts the figure to the
  // panel's shape.
  const Panels panels = side == kObverse ? SplitScreen(own_panel, kLaunchPanel, "zd-001")
                                         : SplitScreen(kLaunchPanel, own_panel, "zd-005");
  // Mirroring turns the panel over its left edge. Shifted by its own width it covers the left part
  // again: a picture 500000 wide, put at x 500000 and mirrored, reaches from 0 to 500000.
  Facing(side, panels.left).Pos(side.Pick(0.0, PictureWidth(kLaunchPanel)), 0);
  panels.right.Pos(width, 0);
  panels.mid_line.Z(600);
  LowerPortrait(side, {.mask = own_panel});
  Unfold(FacultyLabel(kFacultyText).Anchor(0, 50), {50000 - width, 120000}, 1);
  Unfold(NicknameLabel(kNicknameText).Anchor(0, 50), {50000 + width, 65000}, -1);

  constexpr Millis kIgnition = 1700;
  constexpr Millis kLiftOff = kIgnition + 500;
  // The middle of the half that the portrait leaves free.
  const double column = side.Pick(3 * width / 4, width / 4);
  PlaySound(kIgnition, "fire_rp");
  LaunchRocket(kLiftOff, side, column);
  Spawn(kLiftOff + 500, "baisuduxian").Anchor(50, 0).Pos(column, -50000).Scale(100).Loop(150);
  // To the left of the first on both sides.
  LaunchRocket(kLiftOff + 600, side, column - 125000);

  // The second rocket lifts off at 2800 and is gone by 3900, just before the layer goes. A later
  // lift-off needs a later end.
  constexpr Millis kEnd = 4000;
  PlayFireSound(kEnd);
  Node(kCutInLayer).RemoveAt(kEnd);
  Node(kCaptionBox).RemoveAt(kEnd + 1000);
}

// Returns when the blast starts.
Millis FireHowitzer(Side side) {
  // The later beats count from this start, although the host cannot begin before 0.
  constexpr Millis kStart = -250;
  constexpr Clip kBarrel{"paoguan_liudan", 400};
  const double direction = side.direction();
  // The anchor changes along with the mirroring, so the picture reaches to the right from x 0 on
  // both sides.
  const Node barrel = Spawn(kStart, kBarrel.frames)
                          .Pos(0, 0)
                          .Anchor(side.Pick(0, 100), 0)
                          .Scale(direction * 100, 100)
                          .Opacity(100)
                          .Z(230)
                          .Play(kBarrel.frame_time);
  barrel.After(500).Opacity(180);
  barrel.After(1000).Opacity(255);

  const Millis recoil = kStart + kBarrel.Length() + 300;
  // The two moves cancel out, so the barrel is back in place after 300, which is when the blast
  // starts. The blast is a child of the barrel, and its position counts from the barrel's corner.
  barrel.At(recoil).Run(
      {MoveBy(100, direction * -150000, -50000), MoveBy(200, direction * 150000, 50000)});
  PlayFireSound(recoil);

  constexpr Clip kBlast{"paoji", 150};
  const Node blast = Spawn(recoil + 300, kBlast.frames, barrel);
  PlayOut(blast.Anchor(50, 50).Pos(820000, 350000).Rotate(-30).Scale(direction * 150, 150).Z(230),
          kBlast);
  return blast.time();
}

void PlayHowitzer(Side side) {
  const QueueScope queue;
  const double width = ScreenWidth();
  const Panels panels = SplitScreen("zd-009", "zd-007", "zd-006");
  // On the reverse side the mirrored panels swap halves: the left one reaches inward from the
  // right edge, and the right one from x 0. Their Z of 200 and 210 leaves room for the portrait at
  // 205 between them, with the barrel above all three at 230.
  Facing(side, panels.left).Pos(side.Pick(0.0, width), 0).Z(200);
  Facing(side, panels.right).Pos(side.Pick(width, 0.0), 0).Z(210);
  Facing(side, panels.mid_line).Z(210);

  if (side == kObverse) {
    LowerPortrait(side, {.mask = " ", .z = 205, .figure_y = -100000, .x_scale = 80}).ScaleY(80);
  } else {
    LowerPortrait(side, {.mask = "zd-004", .z = 205, .x_scale = 80});
  }

  const double anchor = side.Pick(100, 0);
  // One screen's width beyond the final place. The labels end at the width minus 100000 on the
  // obverse side, held by their right ends, and at 50000 on the reverse side, held by their left
  // ends.
  const double start = side.Pick(2 * width - 100000, 50000 - width);
  Unfold(FacultyLabel(kFacultyText).Anchor(anchor, 50), {start, 510000}, -side.direction());
  Unfold(NicknameLabel(kNicknameText).Anchor(anchor, 50), {start, 455000}, -side.direction());

  // The end follows from the blast, so the layer keeps its 1500 after it even if the barrel's clip
  // changes length.
  Node(kCutInLayer).RemoveAt(FireHowitzer(side) + 1500);
}

}  // namespace

void DispatchRocketCutIn() {
  const QueueScope queue;
  HandOver(ActingSide().Pick(FX_CUTIN_ROCKET_LAUNCH_OBVERSE, FX_CUTIN_ROCKET_LAUNCH_REVERSE));
}

void PlayRocketCutInObverse() { PlayRocketLaunch(kObverse); }
void PlayRocketCutInReverse() { PlayRocketLaunch(kReverse); }

void DispatchHowitzerCutIn() {
  const QueueScope queue;
  HandOver(ActingSide().Pick(FX_CUTIN_HOWITZER_OBVERSE, FX_CUTIN_HOWITZER_REVERSE));
}

void PlayHowitzerCutInObverse() { PlayHowitzer(kObverse); }
void PlayHowitzerCutInReverse() { PlayHowitzer(kReverse); }

}  // namespace sortie::competition_skill_one
