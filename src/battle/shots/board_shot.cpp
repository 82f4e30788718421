#include "battle/shots/board_shot.h"

#include "battle/shots/cues.h"
#include "battle/shots/effects.h"
#include "host/texts.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::battle::shots {
namespace {

constexpr Millis kFlashFrameTime = 80;
constexpr double kMuzzleFlashScale = 80;
constexpr double kFeatureShotSpeed = 4000;
// The hits of an area attack land this long after its muzzle flash. A follow-up counts back by it
// to fire with the first target's shell.
constexpr Millis kAreaHitDelay = 600;

// A shell on its way to `aim`.
struct Flight {
  Node shell;
  Point2D aim;
  Millis length;

  Millis Arrival() const { return shell.time() + length; }
};

Node MuzzleFlash(Millis time, const Clip& flash, Point2D muzzle, double rotation) {
  return Spawn(time, flash).Pos(muzzle).Scale(kMuzzleFlashScale).Rotate(rotation).Z(800);
}

// The shell may start beside the muzzle, but is aimed and timed from it.
Flight Launch(Millis time, Text frames, Point2D start, Point2D muzzle, Point2D aim, double speed) {
  const Millis length = speed > 0 ? Distance(muzzle, aim) / speed : 0;
  const Node shell = Spawn(time, frames)
                         .Pos(start)
                         .Scale(100)
                         .Rotate(360 - GetAngleBetween2Point(aim, muzzle))
                         .Z(800)
                         .Loop(50)
                         .Run({AccelerateTo(length, aim, 2000)});
  return {shell, aim, length};
}

// The shell waits out its flight time once more before it bounces off. Returns when it is gone.
Millis BounceOff(const Shot& shot, const Flight& flight, Text spark) {
  const Millis bounce = flight.Arrival() + 150 + flight.length;
  flight.shell.RemoveAt(bounce + 100);
  Ricochet(shot, bounce, flight.aim, spark, 800);
  return bounce + 100;
}

void PublishArrival(const Shot& shot, Millis arrival, Millis step) {
  SetHitMoment(arrival + (shot.ricochets ? 50 : 100));
  global::END_TIME.Set(shot.ricochets ? arrival + 50 : arrival);
  SetStepDuration(shot.ricochets ? kShortStep : step);
}

// Each stage of the barrel takes the place of the one before.
Node Barrel(const Shot& shot, Millis time, Text frames) {
  const std::string base = BaseName(shot.attacker);
  return Frames(time, base + "_ToCannon", base, frames)
      .Z(200)
      .Pos(0, FaceHeight() / 2 + shot.direction() * 25000)
      .Colour(shot.side.colour());
}

double BarrelAngle(const Shot& shot) {
  return GetAngleBetween2Point(BaseHome(shot.target), BaseHome(shot.attacker));
}

// The barrel unfolds and turns toward the target, and the base pulses. Returns when it fires.
Millis AimBarrel(const Shot& shot, Millis start, double scale) {
  const double upright = shot.direction() * scale;
  Barrel(shot, start, "tocannonappear").Scale(scale, upright).Play(75);

  const Millis aim = start + PassTime("tocannonappear", 75) + 400;
  Barrel(shot, aim, "tocannon")
      .Scale(scale, upright)
      .Loop(250)
      .Run({RotateTo(600, shot.side.Pick(90, 270) - BarrelAngle(shot))});

  const Millis pulse = aim + 600 + 250;
  Node(BaseName(shot.attacker), pulse).Run({ScaleTo(150, 110), ScaleTo(150, 100)});
  return pulse + 300;
}

void WithdrawBarrel(const Shot& shot, Millis time, double scale) {
  constexpr Clip kWithdrawal{"tocannondis", 150};
  PlayOut(Barrel(shot, time, kWithdrawal.frames)
              .Scale(shot.direction() * scale, scale)
              .Rotate(90 - BarrelAngle(shot)),
          kWithdrawal);
}

// A point on the way back from the target to the attacker, at a percentage by the target's side.
Point2D ShortOfTarget(const Shot& shot, double of_obverse, double of_reverse) {
  return GetRelativelyPointFrom2Point(AimPoint(shot.target), AimPoint(shot.attacker),
                                      SideOf(shot.target).Pick(of_obverse, of_reverse), 0);
}

// Returns when the hit lands.
Millis ComeDown(const Shot& shot, const Flight& flight, Millis rest) {
  const Millis arrival = flight.Arrival();
  MarkRange(shot, arrival, ShortOfTarget(shot, 54, 6), 100);
  flight.shell.RemoveAt(arrival + (shot.result == kFar ? 20 : rest));
  return arrival + 100;
}

// The highlight, the dialogue and the skill's cut-in. Returns when they are over.
Millis PlayPrelude(const Shot& shot, Millis start, bool described) {
  if (described) NameAttacker(shot);
  HighlightAttacker(shot, start);
  if (described) param::Modul_Type.Set("Same_Three");
  return PlaySkillCutIn(SpeakLine(start));
}

}  // namespace

void PlayBoardShot(const Shot& shot, const BoardShot& look) {
  const Millis start = StepDuration();
  RequestBackdrop(start);
  RememberTarget(shot);
  const Millis fire = AimBarrel(shot, start, look.barrel_scale);

  const Point2D muzzle = AimPoint(shot.attacker);
  const Point2D aim = shot.result == kFar ? ShortOfTarget(shot, 60, 12) : AimPoint(shot.target);
  constexpr Clip kFlash{kBoardFlash, kFlashFrameTime};
  const Point2D flash{muzzle.x, muzzle.y + shot.direction() * look.flash_lift};
  const Millis launch =
      PlayOut(MuzzleFlash(fire, kFlash, flash, 180 - GetAngleBetween2Point(aim, muzzle)), kFlash);
  WithdrawBarrel(shot, launch, look.barrel_scale);

  const Point2D tip{muzzle.x + shot.direction() * 20000, muzzle.y + shot.direction() * 49000};
  const double speed = look.hurried ? kFeatureShotSpeed : global::FACE_SHOT_SPEED.Number();
  const Flight flight = Launch(launch, look.shell, tip, muzzle, aim, speed);
  const Millis settled =
      shot.ricochets ? BounceOff(shot, flight, look.spark) : ComeDown(shot, flight, look.rest);
  PublishArrival(shot, flight.Arrival(),
                 look.hurried ? kShortStep : global::COMMON_CANNON_TIME.Number());

  if (shot.blocked) {
    param::Role_Index.Set(shot.target);
    Cue(settled, FX_BLOCK_HIT_MARKER_ON_UNIT);
  }
}

void HandOverToStrafing(const Shot& shot) {
  Cue(StepDuration(), FX_STRAFING_SHOT);
  // Counted from now, however late the strafing starts.
  PublishArrival(shot, 2800, global::COMMON_CANNON_TIME.Number());
}

void PlayFeatureShot(const Shot& shot, const FeatureShot& look) {
  const auto log = [&look](Text label, const auto& value) {
    if (look.writes_log) CommonLog(Concat(label, "===", value));
  };
  const Millis start = HitMoment();
  log("当前受击时间", start);
  RememberTarget(shot);
  RemoveBackdrop(start);

  const bool joins_in = look.fires_together && shot.follows_up;
  if (look.fires_together) log("AOE", joins_in ? "TRUE" : "FALSE");
  const Millis fire =
      joins_in ? start - kAreaHitDelay : PlayPrelude(shot, start, look.describes_prelude);

  const Point2D muzzle = AimPoint(shot.attacker);
  const Clip clip{look.flash, kFlashFrameTime};
  const Node flash = MuzzleFlash(fire, clip, muzzle, shot.direction() * 90);
  log("导弹", flash.name());
  log("导弹对象", shot.target);
  log("导弹倍率", kMuzzleFlashScale);
  const Flight flight = Launch(PlayOut(flash, clip), look.shell, muzzle, muzzle,
                               AimPoint(shot.target), kFeatureShotSpeed);
  if (shot.ricochets) {
    BounceOff(shot, flight, look.spark);
  } else {
    flight.shell.RemoveAt(flight.Arrival() + 100);
  }

  if (joins_in) return SettleFollowUp(shot);
  PublishArrival(shot, flight.Arrival(), kShortStep);
  if (!look.fires_together) return;

  const Id targets = std::ssize(param::TargetRole_Array.List());
  if (targets > 1) SetHitMoment(fire + kAreaHitDelay);
  if (shot.ricochets) return;
  log("gongji", targets);
  if (targets > 1) shot.Trace(Concat("t_temp===", fire));
}

}  // namespace sortie::battle::shots
