// The portrait and two trailing copies slide in, the weapon fires, and a white flash ends it all.
#include "base/lists.h"
#include "battle/CompetitionSkillOne/cut_ins.h"
#include "battle/CompetitionSkillOne/cut_ins/beats.h"
#include "battle/cut_in_effects.h"
#include "battle/shots/effects.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/params.h"

namespace sortie::competition_skill_one {
namespace {

using namespace battle;
using namespace cut_in;

// Also opens the version without aim pictures, whichever side is acting.
constexpr Text kEnemyStartSound = "enemy_sound_001";
constexpr Text kFacultyText = "_WeaponText1";
constexpr Text kNicknameText = "_WeaponText2";
constexpr Text kWindow = "TankBattleUI_PlayBase_MeiLayer_WeaponMask";
// The weapon window opens at this time, and so does the shot of a model without aim pictures.
constexpr Millis kWeaponAppears = 2250;

struct Portrait {
  Id number;
  Millis slide;
  double opacity;
};
// The copies take longer over the same distance and are fainter, which makes them trail behind the
// main portrait.
constexpr Portrait kPortraits[] = {{kMainPortrait, 650, 255}, {2, 850, 150}, {3, 1050, 100}};

// An empty aim list is what sends a model to the version without a weapon window.
struct WeaponArt {
  StyleItems aim;
  StyleItems fire;
  // In the fire picture.
  Point2D muzzle;
};

WeaponArt FindWeaponArt() {
  const Style style = ModelStyle(ActingModel());
  // The style gives the muzzle in units of 10000, so an item of 12, -3 becomes 120000, -30000.
  const Point2D muzzle = LastItem(style, "Fire_Deviation").Pos();
  return {ItemsOf(style, "Battle_Aim"),
          ItemsOf(style, "Battle_Fire"),
          {muzzle.x * 10000, muzzle.y * 10000}};
}

double Tilt(Side side) { return -13 * side.direction(); }

// The reach is the place where the lines end for a direction of 1. For the other direction the
// same distance is covered the opposite way, so a reach of 2300000 ends at the screen width less
// 2300000.
void Open(Side side, Text sound, Text speed_lines, double reach) {
  ShowLayer();
  PlaySound(0, sound);
  const double middle = ScreenWidth() / 2;
  Frames(0, kSpeedLines, kCutInLayer, speed_lines)
      .Loop(200)
      .Pos(middle, 320000)
      .Anchor(100, 50)
      .Scale(side.direction() * 400, 400)
      .Run({AccelerateBy(600, (reach - middle) * side.direction(), 0, 10000)});
}

// The portraits end at the same place however far they descend on their way.
void BringInPortraits(Side side, double descent) {
  // The figure is raised in its holder by what the holder will descend. With a descent of 290000
  // it sits at 20000 and the holder sinks by 290000; with 0 it sits at -270000 and the holder
  // keeps its height. Both come to -270000.
  for (const Portrait& portrait : kPortraits) {
    SlideIn(portrait.number, side,
            {.holder = {ScreenWidth(), ScreenHeight()},
             .slide = {-700000 * side.direction(), -descent},
             .figure = {side.Pick(0.0, -ScreenWidth()), descent - 270000},
             .length = portrait.slide,
             .opacity = portrait.opacity});
    // A copy goes as soon as it arrives, because by then it lies exactly on the main portrait.
    if (portrait.number != kMainPortrait) {
      Node(CutInFigure(portrait.number).mask).RemoveAt(portrait.slide);
    }
  }
  // The swing comes to rest at 650, when the main portrait has finished its slide.
  ActOut(kPortraits[0].slide, 1550);
  Speak(VoiceLoadTime(), voice::kEntry);
}

// The way is a distance, not a goal: a label that starts at 200000 past the right edge and moves
// by -245000 ends 45000 inside it. The move takes 300 whatever the fade.
void FlyIn(const Node& node, Point2D start, Point2D way, Millis fade = 300) {
  node.Pos(start).Opacity(0).Run({FadeIn(fade)}).Run({MoveBy(300, way.x, way.y)});
}

void ShowTiltedBanner(Side side) {
  const double width = ScreenWidth();
  const double direction = side.direction();
  // Lies half a screen outside the edge, so a move of one full width brings the banner to the
  // middle from either side.
  const double behind = side.Pick(-width / 2, 3 * width / 2);
  const auto tilted = [side](const Node& label) {
    return label.Rotate(Tilt(side)).Anchor(side.Pick(100, 0), 50);
  };

  const Node banner =
      Sprite(0, kCutInLayer + "_WeaponBase", kCutInLayer, side.Pick<Text>("zd-015", "zd-018"));
  FlyIn(Facing(side, banner).Rotate(Tilt(side)), {behind, 0}, {width * direction, 200000}, 150);
  FlyIn(tilted(FacultyLabel(kFacultyText)),
        side.Pick<Point2D>({width + 200000, 350000}, {-200000, 338000}),
        {-245000 * direction, -66000});
  FlyIn(tilted(NicknameLabel(kNicknameText)), {behind, side.Pick(-138000.0, -110000.0)},
        {(width + 452000) * direction, side.Pick(355000.0, 327000.0)});
}

// They come from the right on both sides.
void ShowLevelLabels() {
  const double width = ScreenWidth();
  FlyIn(FacultyLabel(kFacultyText).Anchor(0, 50), {width + 120000, 174000}, {-width, 0});
  FlyIn(NicknameLabel(kNicknameText).Anchor(0, 50), {width + 120000, 100000}, {-width, 0});
}

// The window is created bare and gets its tilted mask afterwards. The weapon pictures are made as
// its children, so they show only through that shape.
void OpenWindow(Side side) {
  const double middle = ScreenWidth() / 2;
  CreateMaskedSpriteWithoutMask(kWeaponAppears, kWindow, kCutInLayer);
  // Carries the time at which the window is created, because nothing can be done to the node
  // before then.
  const Node window(kWindow, kWeaponAppears);
  window.Pos(side.Pick<Point2D>({middle + 210000, 268000}, {middle - 190000, 206000}));
  Facing(side, Mask(window, "mb-001")).Pos(0, side.Pick(194000, 252000)).Rotate(Tilt(side));
}

// A picture that the model lacks still gets its sprite, because the muzzle flash needs a parent.
Node ShowWeapon(Millis time, Side side, int slot, StyleItem picture) {
  // The slot makes the name, so showing another picture in the same slot replaces the one that is
  // there.
  const Node sprite =
      Sprite(time, Concat(kCutInLayer, "_Weapon", slot), kWindow, picture.Picture());
  return Facing(side, sprite).Pos(side.Pick<Point2D>({-80000, -20000}, {50000, 70000}));
}

void Aim(Side side, const StyleItems& pictures) {
  // The pictures appear at 2250, 2550 and 2850, each clearer than the last. The first two go 100
  // after the third has come, and the third holds the aim until the trigger at 3150 puts a fire
  // picture in its slot.
  constexpr Millis kSettled = 2950;
  ShowWeapon(kWeaponAppears, side, 1, getValue(pictures, 1)).Opacity(120).RemoveAt(kSettled);
  ShowWeapon(kWeaponAppears + 300, side, 2, getValue(pictures, 2)).Opacity(150).RemoveAt(kSettled);
  ShowWeapon(kWeaponAppears + 600, side, 3, getValue(pictures, 3));
}

// Each fire picture takes the place of the one before. Returns when the muzzle flash is over.
Millis Fire(Side side, const WeaponArt& art) {
  constexpr Millis kTrigger = 3150;
  ShowWeapon(kTrigger, side, 3, getValue(art.fire, 1));
  PlayFireSound(kTrigger);
  Speak(kTrigger + VoiceLoadTime(), voice::kAttack);

  constexpr Millis kShot = 3500;
  constexpr shots::Clip kFlash{"testbump_a", 60};
  const Node weapon = ShowWeapon(kShot, side, 3, getValue(art.fire, 2));
  // Two pulses of 200 each shake the whole layer while the muzzle flash plays.
  Node(kCutInLayer, kShot).Run({ScaleTo(100, 110), ScaleTo(100, 100), Repeat(2)});
  // The flash is a child of the weapon sprite, which is why the muzzle can be given as a point in
  // the fire picture.
  const Node flash = Frames(kShot, kPlayBase + "_Cannon", weapon, kFlash.frames);
  return shots::PlayOut(Facing(side, flash).Z(600).Pos(art.muzzle), kFlash);
}

// Returns when the flash is over.
Millis FireWithoutWeapon(Side side) {
  PlaySound(kWeaponAppears, "fire_apds");
  const std::string frames = param::Fire_Frame.String();
  const shots::Clip flash{frames, 130};
  return shots::PlayOut(shots::Spawn(kWeaponAppears, flash, shots::kShellPrefix, kCutInLayer)
                            .Pos(ScreenWidth() / 2 + side.direction() * 320000, ScreenHeight() / 2)
                            .Scale(side.direction() * 480, 480)
                            .Z(800),
                        flash);
}

void FlashOut(Millis time) {
  // WhiteFlash returns a later time, when the flash is over, and the caption box stays until then.
  // The layer, the speed lines and the portraits go as the flash begins.
  Node(kCaptionBox).RemoveAt(WhiteFlash(time));
  Node(kCutInLayer).RemoveAt(time);
  Node(kSpeedLines).RemoveAt(time);
  for (const Portrait& portrait : kPortraits) {
    Node(CutInFigure(portrait.number).mask).RemoveAt(time);
  }
}

void AimAndFire(Side side) {
  const QueueScope queue;
  const WeaponArt art = FindWeaponArt();
  // The obverse side has already opened when it hands over, so both start sounds are heard.
  if (side == kObverse || !art.aim.empty()) {
    Open(side, side.Pick<Text>("start_attack", kEnemyStartSound),
         side.Pick<Text>("suduxianbai", "suduxianbai_red"), 2300000);
  }
  // Nothing of the weapon version has been staged yet, so the other version can take over from
  // here. The reverse side gets this far without pictures only if its message did not come through
  // the dispatcher's check.
  if (art.aim.empty()) {
    return HandOver(side.Pick(FX_CUTIN_AIM_FIRE_NO_AIM_OBVERSE, FX_CUTIN_AIM_FIRE_NO_AIM_REVERSE));
  }

  BringInPortraits(side, 290000);
  ShowTiltedBanner(side);
  OpenWindow(side);
  Aim(side, art.aim);
  // The end follows from the length of the muzzle flash, and the window is removed at that same
  // moment.
  const Millis end = Fire(side, art);
  FlashOut(end);
  Node(kWindow).RemoveAt(end);
}

void FireWithoutAiming(Side side) {
  const QueueScope queue;
  Open(side, kEnemyStartSound, side.Pick<Text>("suduxianlan", "suduxianhong"), 2000000);
  BringInPortraits(side, 0);
  ShowLevelLabels();
  FlashOut(FireWithoutWeapon(side) + 500);
}

}  // namespace

void DispatchAimFireCutIn() {
  const QueueScope queue;
  // The obverse side is sent on unchecked, because AimAndFire looks for the aim pictures itself.
  // For the reverse side the choice is made here.
  if (ActingSide() == kObverse) return HandOver(FX_CUTIN_AIM_FIRE_OBVERSE);
  HandOver(FindWeaponArt().aim.empty() ? FX_CUTIN_AIM_FIRE_NO_AIM_REVERSE
                                       : FX_CUTIN_AIM_FIRE_REVERSE);
}

void PlayAimFireCutInObverse() { AimAndFire(kObverse); }
void PlayAimFireCutInReverse() { AimAndFire(kReverse); }
void PlayAimFireCutInObverseNoAim() { FireWithoutAiming(kObverse); }
void PlayAimFireCutInReverseNoAim() { FireWithoutAiming(kReverse); }

}  // namespace sortie::competition_skill_one
