// The caster sweeps in and falls back behind the cannon, which fires three bursts.
#include "battle/CompetitionShenWu/cut_in.h"
#include "battle/CompetitionShenWu/mo_skills.h"
#include "battle/cut_in_effects.h"
#include "battle/shots/effects.h"
#include "kit/requests.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;
using namespace battle::mo;

constexpr Text kCannonPicture = "jgp-01";
constexpr Millis kBackgroundSlide = 700;
// The slow drift in SweepIn starts at 250 and lasts 2000 ms, so it ends just as the caster falls
// back. Move one and the other has to follow.
constexpr Millis kFallBack = 2250;
constexpr Millis kSwap = 250;

void SlideInBackground(const CutIn& cut_in) {
  const Node background = Sprite(0, kCutInLayer + "_Layer", kCutInLayer, "jgp-001")
                              .Pos(cut_in.X(ScreenWidth()), ScreenHeight() / 2);
  if (cut_in.side() == kReverse) background.Flip(kX);
  background.Run({MoveTo(kBackgroundSlide, ScreenCentre())});
  // The lines are a child of the background, so they ride in with it for the rest of its slide,
  // from 200 to 700.
  Frames(200, kCutInLayer + "_BiSha", background, "eff_suduxian2")
      .Loop(200)
      .Pos(ScreenCentre())
      .Scale(cut_in.direction() * 100, 100)
      .Run({CreateOrbitCameraUIAction(0, 0, 15, 0, 0), RotateBy(0, cut_in.direction() * 8)});
}

void SweepIn(CutIn& cut_in) {
  const double direction = cut_in.direction();
  const Node base = cut_in.BringInCaster({.base = {cut_in.X(300000 - ScreenWidth()), 270000},
                                          .opacity = 0,
                                          .figure_scale = {direction * 80, 80}});
  base.Anchor(0, 0);

  const Node figure = cut_in.Figure(0);
  SwingToRest(figure);

  // The caster is brought in transparent and beyond the edge. The move and the fade share the 250
  // ms from 500 to 750, which is why the glare waits until 750.
  base.At(500).Run({MoveTo(250, cut_in.X(-90000), 270000)}).Run({FadeTo(250, 255)});
  base.At(250).Run({MoveBy(2000, direction * 20000, 0)}).Run({ScaleTo(2000, 105)});
  Glare(figure.At(750), 300);
}

// Returns the cannon.
Node FallBackBehindCannon(CutIn& cut_in) {
  const double direction = cut_in.direction();
  const double y = ScreenHeight() / 2 - 20000;
  // The scale carries the sign of the direction, because a plain 48 would turn the figure round on
  // the side where the direction is -1. The shrinking and the step back run together with the
  // cannon's entrance.
  cut_in.Figure(kFallBack)
      .Run({ScaleTo(kSwap, direction * 48, 48)})
      .Run({MoveBy(kSwap, direction * -140000, 145000)});
  return cut_in.Own(Sprite(kFallBack, kCutInLayer + "_Weapon", kCutInLayer, kCannonPicture))
      .Pos(cut_in.X(-(ScreenWidth() / 2 + 160000)), y)
      .Opacity(0)
      .ScaleX(direction * 100)
      .Run({MoveTo(kSwap, cut_in.X(-160000), y)})
      .Run({FadeTo(kSwap, 255)});
}

// Returns when the fire stops.
Millis Fire(const Node& cannon, double direction) {
  constexpr shots::Clip kMuzzleFire{"jiguanpao_openfire", 120, 3};
  // The fire is a child of the cannon and so shares its recoil and its mirroring. Its place is
  // reckoned from the size of the cannon's picture, so another picture needs new offsets.
  const Node fire =
      Frames(cannon.time(), kCutInLayer + "_BiShaFire", cannon, kMuzzleFire.frames)
          .Pos(PictureWidth(kCannonPicture) + 195000, PictureHeight(kCannonPicture) - 278000)
          .Scale(300)
          .Z(800);
  PlaySound(cannon.time(), "mcannon");
  // One recoil takes 240 ms and repeats without an end of its own; it does not set the time this
  // method returns.
  cannon.Run({ScaleTo(120, direction * 105, 105), ScaleTo(120, direction * 100, 100), Forever()});
  return PlayOut(fire, kMuzzleFire);
}

}  // namespace

void PlayMoMachineCannonCutIn() {
  CutIn cut_in("IC_002");
  cut_in.SweepSkillName(kBackgroundSlide);
  SlideInBackground(cut_in);
  SweepIn(cut_in);
  cut_in.Attack(1250);
  const Node cannon = FallBackBehindCannon(cut_in);
  // The fire waits for the cannon to finish sliding in, so it opens at 2250 + 250 = 2500, and the
  // cut-in lasts as long as the fire does.
  cut_in.EndAt(Fire(cannon.After(kSwap), cut_in.direction()));
}

}  // namespace sortie::competition_shen_wu
