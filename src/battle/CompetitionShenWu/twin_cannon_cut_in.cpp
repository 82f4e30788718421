// The caster leaps away as the two barrels fire, and the view then follows the shells down.
#include "base/numbers.h"
#include "battle/CompetitionShenWu/cut_in.h"
#include "battle/CompetitionShenWu/mo_skills.h"
#include "host/texts.h"
#include "protocol/fx_messages.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;
using namespace battle::mo;

constexpr Millis kLeap = 1000;
constexpr Millis kFire = 2100;
// The opener counts the same 3200 in its cut_in_length before it adds the barrage, so the two must
// change together.
constexpr Millis kEnd = 3200;

void DriftBackdrop(Millis time, Side side) { DriftSky(time, side, "lzp-006", 10000, 75000); }

// The shells hang under kPlayBase, not under the cut-in layer, although their names begin with the
// layer's. The cut-in and the barrage both use the numbers 1 and 2.
Node Shell(Millis time, int number, Text picture) {
  return Sprite(time, Concat(kCutInLayer, "_Pao", number), kPlayBase, picture).Z(900);
}

// The shell grows as it rushes at the viewer, and vanishes.
ActionList Loom(Millis duration, double growth, double ease) {
  // The fade takes no time and follows the growth, so the shell is hidden at full size but its
  // node remains.
  return {ScaleBy(duration, growth, growth), Ease(ease), FadeOut(0)};
}

void DrawLines(CutIn& cut_in) {
  const Side side = cut_in.side();
  cut_in.Own(RadiateLines(0, 3, 250000, -50))
      .Pos(percentOf(ScreenWidth(), side.Pick(35, 65)), 270000)
      .Opacity(150)
      .Scale(side.direction() * 100, 80)
      .RemoveAt(1600);

  // The black lines come 400 after the first set has been removed, so the two are not seen
  // together.
  const Node black(kCutInLayer + "_Heixian", 2000);
  CreateDifussionLineUINode(black.time(), black, kCutInLayer, 2, 100, 250000, -80, 90, 135);
  cut_in.Own(black)
      .Pos(side.Pick(100000, 860000), 270000)
      .Scale(side.direction() * 100, 80)
      .Colour("IC_022");
}

void LeapAway(CutIn& cut_in) {
  // The base does the mirroring, so the leap is the same on both sides.
  cut_in.BringInCaster({.base = {cut_in.X(70000), 270000}, .figure = {-80000, 0}})
      .ScaleX(cut_in.direction() * 100);
  // The move and the shrinking use the same spring and the same 650, 500 and 650, which keeps the
  // size in step with the distance. Both end 1800 after kLeap, at 2800.
  const UIAction spring = CreateUIActionEase(1, 0, 150);
  cut_in.Figure(0)
      .Run({ScaleTo(kLeap, 82)})
      .At(kLeap)
      .Run({MoveTo(650, -260000, 290000), spring, Pause(500), MoveTo(650, -610000, 350000)})
      .Run({ScaleTo(650, 20), spring, Pause(500), ScaleTo(650, 15)});
}

// The shells stay, unseen, until the barrage takes their names.
void FireBarrels(Side side) {
  // Shell 2 leaves at 2100 and has vanished by 2600; shell 1 follows 200 later and has vanished by
  // 2800, before the cut-in ends. An angle of 360 - 22 is the mirror image of 22, just as
  // multiplying by the direction mirrors the 50.
  const double direction = side.direction();
  Shell(kFire, 2, "lzp-001")
      .Pos(FromFixedCentre(side, -210000), 360000)
      .Scale(direction * 48, 40)
      .Rotate(side.Pick(22, 360 - 22))
      .Run({MoveBy(500, direction * 600000, -242000), Ease(200)})
      .Run(Loom(500, 300, 150));
  Shell(kFire + 200, 1, "lzp-001")
      .Pos(FromCentre(side, -240000), 350000)
      .Scale(direction * 25, 30)
      .Rotate(direction * 50)
      .Run({MoveBy(500, direction * 300000, -357000), Ease(300)})
      .Run(Loom(500, 600, 200));
}

// A shell of the barrage darts in, hangs in the air, and plunges across the screen.
struct Fall {
  // Becomes part of the node's name, so it has to be one of the numbers that FireBarrels used.
  int shell;
  Millis start;
  // From the top of the screen.
  double height;
  double scale;
  // Both offsets are written for a direction of 1; DropShell flips their x for the other side.
  Point2D dart;
  Point2D hang;
  // Of the hanging, and of the plunge.
  Millis beat;
};
// Shell 1 starts at 600, hangs from 1100, plunges from 1800 to 2500 and is removed at 2600. For
// shell 2 the same steps fall at 850, 1350, 2250, 3150 and 3250.
constexpr Fall kFalls[] = {
    {1, 600, 120000, 25, {330000, -165000}, {60000, -30000}, 700},
    {2, 850, -40000, 20, {260000, -125000}, {40000, -20000}, 900},
};

void DropShell(Side side, const Fall& fall) {
  constexpr Text kPicture = "lzp-002";
  const double direction = side.direction();
  const Node shell =
      Shell(fall.start, fall.shell, kPicture)
          .Pos(FromCentre(side, -(ScreenWidth() / 2 + 240000)), ScreenHeight() + fall.height)
          .Scale(direction * fall.scale, fall.scale)
          .Rotate(side.Pick(25, 360 - 25));
  // The trail is a child of the shell, so it turns, grows and disappears with it. Its place is
  // therefore given within the shell's picture.
  Frames(fall.start, shell + "_TuoWei", shell, "changyanwu")
      .Anchor(100, 50)
      .Pos(PictureWidth(kPicture) - 105000, PictureHeight(kPicture) / 2 + 2000)
      .Loop(75);

  // The 500 is the length of the dart. The plunge is set at a fixed time, so changing the dart
  // means changing this sum as well.
  const Millis plunge = fall.start + 500 + fall.beat;
  shell.Run({MoveBy(500, direction * fall.dart.x, fall.dart.y), Ease(300)})
      .After(500)
      .Run({MoveBy(fall.beat, direction * fall.hang.x, fall.hang.y)})
      .At(plunge)
      .Run({MoveBy(fall.beat, direction * ScreenWidth(), 100000 - ScreenHeight()), Ease(300)})
      .Run(Loom(fall.beat, 600, 200))
      .RemoveAt(plunge + fall.beat + 100);
}

}  // namespace

void PlayMoTwinCannonCutIn() {
  CutIn cut_in("IC_002");
  DriftBackdrop(0, cut_in.side());
  cut_in.SweepSkillName(350);
  DrawLines(cut_in);
  LeapAway(cut_in);
  cut_in.Attack(kLeap + 500);
  FireBarrels(cut_in.side());
  CommonLog("before the clouds");
  PuffClouds(kFire, cut_in.side(), CloudReturn::kAlwaysLeft);
  CommonLog("after the clouds");
  cut_in.EndAt(kEnd);
  // Has to come before the message is sent, because the barrage has no CutIn to ask and finds its
  // side through Role_Index.
  param::Role_Index.Set(cut_in.caster());
  SendMessageForCompetitionEffectDelay(kEnd, FX_MO_TWIN_CANNON_BARRAGE);
}

void PlayMoTwinCannonBarrage() {
  const QueueScope queue;
  const Side side = SideOf(param::Role_Index.Int());
  CoverScreen("IC_002");
  DriftBackdrop(500, side);
  for (const Fall& fall : kFalls) DropShell(side, fall);
  PuffClouds(1100, side, CloudReturn::kAlwaysLeft);
  // Starts fully transparent and fades in, so the lines do not pop up over the clouds and shells.
  Frames(600, kCutInLayer + "_suduxian", kCutInLayer, "eff_suduxian")
      .Loop(150)
      .Pos(FromFixedCentre(side, -150000), 270000)
      .Rotate(side.direction() * 25)
      .Opacity(0)
      .Run({FadeTo(300, 192)});
}

}  // namespace sortie::competition_shen_wu
