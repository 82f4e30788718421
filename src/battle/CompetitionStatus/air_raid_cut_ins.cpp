// The cut-ins of the missile raid and the bomber raid. In both the support unit crosses a sky under
// the skill's name, lets go of its load and is wiped away. The sky stays for the hit scene to end.
#include "base/numbers.h"
#include "battle/CompetitionStatus/support_strikes.h"
#include "battle/mo/duel_image.h"
#include "battle/mo/scenery.h"
#include "battle/playback.h"
#include "battle/support/sky.h"
#include "battle/wipe.h"
#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::competition_status {
namespace {

using namespace battle;

// The backdrop of the missile launch and the doors of the bomb bay both take this node name, each
// in its own cut-in.
constexpr Text kOpeningBay = "_MissileAppear";

// The staging that both cut-ins share. Call BringIn before CallOut, which poses the staged figure,
// and WipeAway after everything that should vanish has joined the cast.
class CutIn {
 public:
  // The cover and the sky stay out of the cast, so the wipe leaves them standing; the skill's name
  // goes in and is taken away.
  CutIn(Text sky, Millis drift_time, Text sound) {
    mo::CoverScreen("IC_002");
    mo::DriftSky(0, side, sky, drift_time, 0);
    PlaySound(0, "battle_strike");
    cast.Add(mo::SweepSkillName(0, side.Opposite(), 350));
    PlaySound(0, sound);
  }

  // Returns the support unit's figure.
  const Node& BringIn(double x, bool loops, bool physics) {
    image_.Stage({.base = {x, 400000},
                  .figure = {-80000, 300000},
                  .pose = pose::kFly,
                  .loops = loops,
                  .physics = physics});
    // The sign of the direction mirrors the base, and the figure on it turns along.
    cast.Add(image_.base).Scale(40 * direction, 40);
    // The two moves cancel out, so the bobbing adds no lasting shift to the flight that the caller
    // gives the figure.
    image_.figure.At(500).Run({MoveBy(1000, 0, 30000), MoveBy(1000, 0, -30000), Forever(2)});
    return image_.figure;
  }

  void CallOut(Millis time) const {
    SetLive2dEyeBlinkEnable(time, image_.figure, true);
    Perform(image_.figure.At(time), pose::kAttackFlying);
    RequestVoice(time, kStockPilot, voice::kAttack, image_.figure);
  }

  void WipeAway(Millis time, double from) const {
    const Text name = "TankBattleUI_PlayBase_MeiLayer_BackgroundLayer";
    SweepWipe(time, name + "2", name + "_Son", kPlayBase,
              {.from = from, .heading = -direction, .x_scale = -100 * direction})
        .RemoveAt(time + kWipeTime);
    // The cast goes 200 after the wipe starts, while the wipe itself stays for kWipeTime.
    cast.RemoveAt(time + 200);
  }

  // The fields are initialised in this order: the side needs the caller, and the direction needs
  // the side.
  const Unit caller = param::source_role.Int();
  const Side side = SideOf(caller);
  const double direction = side.direction();
  // What the wipe takes away.
  mo::NodeList cast;

 private:
  // Stands before the image so that the queue is open when the image is made, and is closed only
  // after the image is destroyed.
  QueueScope queue_;
  mo::DuelImage image_{caller};
};

// Waves of four, until one would come too late to be seen.
void RaceClouds(CutIn& cut_in) {
  // Clouds start 100000 outside the edge ahead of the unit and fly against its heading. The
  // screen's width plus 900000 carries them 800000 past the far edge.
  const support::CloudStream stream{
      .x = cut_in.side.Pick(ScreenWidth() + 100000, -100000.0),
      .lowest = -150000,
      .highest = ScreenHeight() - 150000,
      .flight = MoveBy(1000, -cut_in.direction * (ScreenWidth() + 900000), 300000)};
  // The loop ends only through the return. The wave at 7200 can still place clouds, but its fourth
  // may fall as late as 8800; the wave at 9000 places none.
  for (Millis wave = 0;; wave += 1800) {
    for (int number = 1; number <= 4; ++number) {
      // Each cloud draws its own delay, so a later number spreads wider: the first comes up to 400
      // after its wave starts, the fourth up to 1600. They need not come in order, and one that is
      // too late also ends the numbers after it.
      const Millis time = wave + number * random(0, 400);
      if (time >= 8000) return;
      const std::string name = Concat(mo::kSkillPlate, "_Cloud_IMG_Random_", number);
      cut_in.cast.Add(PassingCloud(time, name, kCutInLayer, stream));
    }
  }
}

// Returns when the missiles have left their rails.
Millis ShowLaunch(CutIn& cut_in) {
  constexpr Millis kCloseView = 6050;
  constexpr Millis kRelease = 7050;
  constexpr Text kLaunch = "daodanfashe";
  // Whatever is centred here joins the cast and so leaves with the wipe. The z values stack the
  // backdrop, the still missile and the launch frames, in that order.
  const auto centre = [&cut_in](const Node& node, double z) {
    cut_in.cast.Add(node).Pos(ScreenCentre()).ScaleX(100 * cut_in.direction).Z(z);
  };
  centre(Frames(kCloseView, kOpeningBay, kPlayBase, "daodanbeijing").Loop(200), 890);
  centre(Sprite(kCloseView, "_MissileFront_IMG", kPlayBase, "daodanfashe-001"), 891);
  PlaySound(kRelease, "air_raid_rocket_detach");
  centre(Frames(kRelease, "_Missile_Front", kPlayBase, kLaunch).Loop(400), 892);
  // The frames keep looping, but the wipe is timed to the end of their first pass.
  return kRelease + PassTime(kLaunch, 400);
}

// The missiles stay out of the cast: they start 1000 after the wipe, when the cast is already
// gone.
void FlyMissiles(Millis start, Side side) {
  constexpr struct {
    Text suffix;
    Text picture;
    Millis lag;
    Point2D from;
    Point2D scale;
    double dive;
  } kMissiles[] = {
      {"_Pao1", "daodan-02", 0, {-350000, 400000}, {48, 40}, 200000},
      {"_Pao2", "daodan-01", 200, {-390000, 310000}, {30, 25}, 250000},
  };
  PlaySound(start, "air_raid_rocket_approach");
  for (const auto& missile : kMissiles) {
    Sprite(start + missile.lag, kCutInLayer + missile.suffix, kPlayBase, missile.picture)
        .Pos(mo::FromCentre(side, missile.from.x), missile.from.y)
        .Scale(missile.scale.x * side.direction(), missile.scale.y)
        .Z(890)
        .Run({MoveBy(800, 800000 * side.direction(), -missile.dive), mo::Ease(200)})
        .Run({ScaleBy(800, 300, 300), mo::Ease(150), FadeOut(0)})
        .RemoveAt(start + 1100);
  }
}

// The view of the bay unfolds, and its doors open. Returns when they are open.
Millis OpenBombBay(CutIn& cut_in, Text sky_picture) {
  constexpr Millis kUnfold = 6000;
  constexpr Millis kOpen = 6500;
  constexpr Text kDoors = "jicang";
  const double direction = cut_in.direction;
  const Point2D bay{ScreenWidth() / 2, ScreenHeight() / 2 - 60000};
  // The width is full from the start and only the height grows, from 1 to the full scale in 500,
  // so the view opens like a slit.
  const auto unfold = [&](Text name, Text picture, double scale) {
    return cut_in.cast.Add(Sprite(kUnfold, name, kPlayBase, picture))
        .Scale(scale * direction, 1)
        .Z(890)
        .Run({ScaleTo(kOpen - kUnfold, scale * direction, scale)});
  };
  const Node sky = unfold("_BoomcabinBG_IMG", sky_picture, 100).Anchor(50, 100).Pos(ScreenCentre());
  sky.At(kOpen).Run({MoveBy(6000, -90000 * direction, 0)});
  unfold("_Boomcabin_IMG", "jicang-001", 70).Anchor(50, 50).Pos(bay);

  const Node doors = cut_in.cast.Add(Frames(kOpen, kOpeningBay, kPlayBase, kDoors));
  doors.Anchor(50, 50).Pos(bay).Scale(70 * direction, 70).Z(890).Play(400);
  PlaySound(6800, "b17_attack_hatch_open");
  return kOpen + PassTime(kDoors, 400);
}

// Five pairs. Returns when the last one drops.
Millis DropBombs(CutIn& cut_in, Millis time) {
  constexpr struct {
    Text suffix;
    Point2D from_centre;
    double least_turn;
  } kRows[] = {{"_Boom_", {0, -40000}, 15}, {"_Boom2_", {320000, -140000}, 65}};
  const double direction = cut_in.direction;
  // Drawn once, so all the bombs of a playback fall equally fast; only their places, turns and
  // gaps vary.
  const Millis fall = random(1000, 1300);
  for (int number = 1; number <= 5; ++number) {
    time += 400 + random(-75, 75);
    for (const auto& row : kRows) {
      const double x = mo::FromCentre(cut_in.side, row.from_centre.x + random(-30000, 30000));
      const double turn = random(row.least_turn, 90);
      cut_in.cast
          .Add(Sprite(time, Concat(kCutInLayer, row.suffix, number), kPlayBase, "zhadan-001"))
          .Pos(x, ScreenHeight() / 2 + row.from_centre.y)
          .ScaleX(100 * direction)
          .Z(890)
          .Run({MoveBy(fall, -200000 * direction, -400000)})
          .Run({RotateBy(fall, turn * direction)});
    }
  }
  return time;
}

}  // namespace

void PlayMissileLaunchCutIn() {
  CutIn cut_in("lzp-006", 10000, "air_raid_cutin");
  // A reference into the cut-in's own image, valid only while the cut-in lives.
  const Node& figure =
      cut_in.BringIn(mo::FromCentre(cut_in.side, 350000), /*loops=*/false, /*physics=*/true);
  figure.Run(
      {AccelerateBy(1550, -1400000, -200000, 800000), AccelerateBy(1550, 400000, -100000, 100000)});
  // The tilt starts with the second leg of the flight and lasts as long, from 1550 to 3100.
  figure.At(1550).Run({RotateBy(1550, 15)});
  cut_in.CallOut(2550);
  // Comes before the wipe, since the clouds have to be in the cast by then.
  RaceClouds(cut_in);

  const Millis wipe = ShowLaunch(cut_in);
  cut_in.WipeAway(wipe, ScreenWidth() * cut_in.direction);
  mo::PuffClouds(wipe + 300, cut_in.side, mo::CloudReturn::kBySide);
  FlyMissiles(wipe + 1000, cut_in.side);
  param::Role_Index.Set(cut_in.caller);
}

void PlayBomberCutIn() {
  constexpr Text kSky = "tiankong-001";
  CutIn cut_in(kSky, 14000, "b17_attack_cutin");
  const Node& figure = cut_in.BringIn(cut_in.side.Pick(-70000.0, ScreenWidth() + 70000),
                                      /*loops=*/true, /*physics=*/false);
  figure.Anchor(45, 45).Run({AccelerateBy(600, ScreenWidth() + 400000, -300000, 800000)});
  cut_in.CallOut(0);
  figure.At(2200).Run({ScaleBy(600, 200, 200)});
  Node(mo::kSkillPlate).RemoveAt(5000);

  // The bay gets the picture of the outer sky, so that the view through it matches.
  const Millis doors_open = OpenBombBay(cut_in, kSky);
  // The clock starts 800 before the doors are fully open, so the first pair drops 325 to 475
  // before that moment. The 1500 after the last drop outlasts the longest fall of 1300, so no bomb
  // is cut off in mid-air.
  const Millis wipe = DropBombs(cut_in, doors_open - 800) + 1500;
  PlaySound(wipe, "b17_attack_boom_drop");
  cut_in.WipeAway(wipe, cut_in.side.Pick(ScreenWidth(), 0.0));
}

}  // namespace sortie::competition_status
