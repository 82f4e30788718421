/*
 * Schedules the duel of an aircraft that fires rockets or shells, either at a ground target or at
 * another aircraft. Both kinds share one ground sequence that differs by its Ordnance, while each
 * has a sequence of its own against aircraft. Nothing waits for anything to play: a stage is laid
 * out ahead and returns the time from which the next one counts, from OpenRaid through the volley
 * and the optional second screen to CloseRaid. Message params are shared state along that path, so
 * they are set between the cues that must not carry them and those that must.
 */
#include "battle/shots/air_raid.h"

#include "base/numbers.h"
#include "battle/figure.h"
#include "host/figures.h"
#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::battle::shots {
namespace {

constexpr double kLaunchInset = 470000;
constexpr Millis kShotGap = 200;

constexpr Clip kSmokeTrail{"hangkonghuojiandan_weiyan", 150};

// CloseRaid puts this in place of the caller's ending whenever the shot flies past, whatever was
// fired. It leaves `reaction` at its default.
constexpr DuelEnding kRaidMisses{.close_up = -600,
                                 .hit_moment = 2500,
                                 .end_time = 2500,
                                 .step_duration = -200,
                                 .block_marker = -400};
// Goes with a closing time that lies 1500 before the carried burst arrives, so change the two
// together.
constexpr DuelEnding kRocketsBurst{.close_up = -1000,
                                   .hit_moment = 3000,
                                   .end_time = 3000,
                                   .step_duration = 2000,
                                   .block_marker = 0,
                                   .reaction = 2000};

// What is fired at a ground target. The offsets count from the launch x and the middle height, and
// are the same on both sides; only the spacing on the second screen is mirrored.
struct Ordnance {
  int count;
  Clip shot;
  Point2D scale;
  double volley_offset;
  double fall_spacing;
  Point2D fall_offset;
  Clip explosion;
  Point2D explosion_offset;
};

constexpr Ordnance kRockets{
    .count = 4,
    .shot = kAirRocket,
    .scale = {100, 100},
    .volley_offset = 30000,
    .fall_spacing = 150000,
    .fall_offset = {0, 220000},
    .explosion = kRocketBurst,
    .explosion_offset = {0, -70000},
};
constexpr Ordnance kShells{
    .count = 2,
    .shot = {"openfire_gaobao", 150},
    .scale = {240, 200},
    .volley_offset = 230000,
    .fall_spacing = 300000,
    .fall_offset = {-100000, 20000},
    .explosion = {"sky_behit_gaobao_a", 150},
    .explosion_offset = {400000, -100000},
};

// On the second screen, that far from the launch x toward the target, and then offset.
Point2D OverGround(const Shot& shot, double toward_target, Point2D offset) {
  // `offset.x` is added after the distance has been mirrored, so a positive one moves right for
  // both sides. A negative `toward_target` lies nearer the attacker's edge: -400000 gives an inset
  // of 70000.
  return {shot.FromOwnEdge(kLaunchInset + toward_target) + offset.x, MidHeight() + offset.y};
}

void ClimbAway(const Shot& shot, const RaidStaging& staging, Millis time, const UIAction& climb) {
  const CloseUp close_up = FindCloseUp(shot.attacker);
  // The flight has a tag of its own so that it runs beside the bobbing of the close-up.
  Node(close_up.image, time).Run({climb}, kFlightTag);
  const CloseUp animated =
      staging.figure_on_play_layer ? CloseUp(shot.attacker, kPlayBase) : close_up;
  PlayArmatureAction(time, animated.figure, pose::kFly, true);
}

// This and the next return the end of the last shot's gap.
Millis FireVolley(const Shot& shot, const Ordnance& ordnance, Millis start) {
  const double x = shot.FromOwnEdge(kLaunchInset) + ordnance.volley_offset;
  for (int i = 0; i < ordnance.count; ++i) {
    // Shots start 200 apart. Four rockets leave at 0, 200, 400 and 600, and the volley returns
    // 800, whether or not their clips have ended by then.
    const Millis time = start + i * kShotGap;
    PlaySound(time, kRaidFireSound);
    PlayOut(Spawn(time, ordnance.shot)
                .Pos(x + i * 120000, MidHeight() - 120000 + i * 50000)
                .Scale(shot.direction() * ordnance.scale.x, ordnance.scale.y)
                .Rotate(30)
                .Z(800),
            ordnance.shot);
  }
  return start + ordnance.count * kShotGap;
}

Millis RainDown(const Shot& shot, const Ordnance& ordnance, Millis start) {
  // Rockets come down at -400000, -250000, -100000 and 50000 from the launch x, counted toward the
  // target. The numbers passed on start at 1, because the prefixes and the spacing of the bursts
  // count from there.
  for (int i = 0; i < ordnance.count; ++i) {
    const Node falling = FallingShot(shot, start + i * kShotGap, ordnance.shot, i + 1,
                                     -400000 + i * ordnance.fall_spacing, ordnance.fall_offset)
                             .Scale(shot.direction() * ordnance.scale.x, ordnance.scale.y)
                             .Rotate(45);
    // The burst takes over at the moment when the falling shot's clip has played out, so a longer
    // clip also delays its explosion. The drift that follows is to the left for both sides.
    const Millis impact = PlayOut(falling, ordnance.shot);
    PlayOut(GroundBurst(shot, impact, ordnance.explosion, i + 1, ordnance.explosion_offset)
                .Run({MoveBy(2000, -100000, 0)}),
            ordnance.explosion);
  }
  return start + ordnance.count * kShotGap;
}

void RaidGround(const Shot& shot, const AirRaid& raid, const Ordnance& ordnance,
                const UIAction& climb) {
  // With four rockets, the default gap and a second screen, the volley ends at fire + 800, the
  // dive starts at 1600, the rockets fall from 2800, and the duel closes at 3600 + 400 = 4000.
  // Without the second screen it closes at 2000.
  const Millis fire = OpenRaid(shot, raid.staging, Turns::kEarly);
  ClimbAway(shot, raid.staging, fire, climb);
  Millis time = FireVolley(shot, ordnance, fire) + raid.volley_gap;
  if (shot.In(raid.second_screen)) {
    time = RainDown(shot, ordnance, DiveToGround(shot, time, raid.staging));
  }
  CloseRaid(shot, raid.staging, time + 400, raid.ground_hit);
}

// A rocket and the smoke that it leaves. Returns when the rocket has burnt out.
Millis FireRocket(const Shot& shot, Millis time, Point2D place, bool incoming) {
  // The rocket and its smoke share place, mirroring and anchor, so the smoke appears exactly where
  // the rocket was.
  const auto show = [&](Millis start, const Clip& clip, Text prefix) {
    const Node node = Spawn(start, clip, prefix).Pos(place).ScaleX(shot.direction() * 100).Z(800);
    // Pins an incoming rocket by the middle of its picture's right edge, which mirroring keeps at
    // `place` for either side.
    if (incoming) node.Anchor(100, 50);
    return PlayOut(node, clip);
  };
  PlaySound(time, kRaidFireSound);
  const Millis burnt_out = show(time, kAirRocket, kShellPrefix);
  show(burnt_out, kSmokeTrail, "Weiyan_");
  return burnt_out;
}

// Returns the burst.
Node BurstBesideTarget(const Shot& shot, Millis time, Point2D offset) {
  const Point2D place{TargetX(shot) + offset.x, MidHeight() + offset.y};
  const Millis burnt_out = FireRocket(shot, time, place, true);
  // The burst stands 270000 to the left of the rocket's place for both sides, as this shift is not
  // mirrored.
  const Node burst =
      Spawn(burnt_out, kFlakBurst, BurstPrefix(0)).Pos(place.x - 270000, place.y).Z(400);
  PlayOut(burst, kFlakBurst);
  return burst;
}

void FireRocketsAtAircraft(const Shot& shot, const AirRaid& raid) {
  const Millis fire = OpenRaid(shot, raid.staging, Turns::kEarly);
  Millis time = FireTwoRockets(shot, fire);
  if (shot.In(raid.second_screen)) {
    Cue(time, FX_CLOSEUP_EXIT);
    if (raid.staging.full_params) {
      // Set after the exit cue and before RaceSky, so that the cues of the new sky carry the
      // direction and the exit does not.
      param::Direction.Set(shot.direction());
      SetScrollDistance();
    }
    RaceSky(time);
    time += 500;
  }

  BurstBesideTarget(shot, time, {150000, -20000});
  // The last burst is carried off like a shell, if it still burns by then.
  const Node burst = BurstBesideTarget(shot, time + 250, {550000, -70000});
  // The flight starts 1000 after the second rocket was launched, and the burst is removed 100
  // after it arrives. The ricochet and the closing both count from this arrival.
  const Millis arrival = Fly(shot, burst.At(time + 250 + 1000), Course{});
  burst.RemoveAt(arrival + 100);
  if (shot.ricochets) RicochetInDuel(shot, arrival, "cjdt-001");
  CloseRaid(shot, raid.staging, arrival - 1500, kRocketsBurst);
}

void SweepToAircraft(const Shot& shot, const RaidStaging& staging, Millis time) {
  Cue(time, FX_CLOSEUP_EXIT);
  // Twice the usual value, set after the exit cue. It stays in force for the cues that follow,
  // including the sky that FireFlakAtAircraft creates afterwards.
  param::Direction.Set(2 * shot.direction());
  Cue(time, FX_SPEED_LINES);
  Cue(time + 800, FX_SPEED_LINES);
  if (staging.full_params) SetScrollDistance();
  Cue(time, FX_SKY_BG_SPEED_UP);
}

// It hangs in the sky, darts to the right on both sides, and bursts at a random moment.
void FlakShell(const Shot& shot, Millis time, int number) {
  const double gun_x = FlakGunX(shot);
  // Shell 1 hangs 70000 above the middle and 200000 behind the gun, shell 2 80000 below the middle
  // and 400000 behind it.
  const double y = MidHeight() + 220000 - number * 150000;
  const Millis dart = time + 1500;
  Sprite(time, UniqueName(ShellPrefix(number)), kImageBase, "dkp-01")
      .Pos(gun_x - shot.direction() * number * 200000, y)
      .ScaleX(shot.direction() * 100)
      .Anchor(100, 50)
      .Z(400)
      .At(dart)
      .Run({MoveBy(50, 90000, 0), Forever(1)})
      .RemoveAt(dart + 300);
  // Each burst draws its own delay after the dart. The shell is removed at 300, so a late burst
  // can begin up to 100 after it has gone.
  PlayOut(Spawn(dart + random(50, 400), kFlakBurst, BurstPrefix(number))
              .Pos(gun_x + shot.direction() * (-50000 + (number - 1) * 150000), y)
              .Z(400),
          kFlakBurst);
}

void FireFlakAtAircraft(const Shot& shot, const AirRaid& raid) {
  const Millis fire = OpenRaid(shot, raid.staging, Turns::kNone);
  const Millis sweep = FireFlakGun(shot, fire) + 100;
  if (shot.In(raid.second_screen)) SweepToAircraft(shot, raid.staging, sweep);

  FlakShell(shot, sweep, 1);
  FlakShell(shot, sweep, 2);
  // The last burst starts by sweep + 1500 + 400 = 1900, so the new sky at 2000 and the closing at
  // 2800 both come after it. Raise these if the shells hang longer.
  Cue(sweep + 2000, FX_SKY_BG_CREATE);
  CloseRaid(shot, raid.staging, sweep + 2800, kFlakHits);
}

}  // namespace

// Against an aircraft, here and in PlayShellRaid, `volley_gap` and `ground_hit` are not read;
// those sequences have fixed endings.
void PlayRocketRaid(const Shot& shot, const AirRaid& raid) {
  if (shot.at_aircraft) return FireRocketsAtAircraft(shot, raid);
  RaidGround(shot, raid, kRockets, PullUp(kBy, shot.FromOwnEdge(kLaunchInset), 130000));
}

void PlayShellRaid(const Shot& shot, const AirRaid& raid) {
  if (shot.at_aircraft) return FireFlakAtAircraft(shot, raid);
  RaidGround(shot, raid, kShells,
             AccelerateBy(1000, shot.FromOwnEdge(kLaunchInset) + 130000, 380000, 1000));
}

Millis OpenRaid(const Shot& shot, const RaidStaging& staging, Turns drift) {
  const Text direction_key = staging.full_params ? param::direction.name : "";
  return 200 + OpenAirDuel(shot, {.wipe_parent = staging.wipe_parent,
                                  .direction_key = direction_key,
                                  .drift = drift});
}

void CloseRaid(const Shot& shot, const RaidStaging& staging, Millis time, const DuelEnding& hit) {
  // The defender and the move time must be in the params before CloseDuel sends cues of its own.
  NameDefender();
  if (staging.full_params) param::move_time.Set(2000);
  CloseDuel(shot, time, shot.FliesPast() ? kRaidMisses : hit);
}

Millis FireTwoRockets(const Shot& shot, Millis fire) {
  const double x = shot.FromOwnEdge(kLaunchInset);
  FireRocket(shot, fire, {x, MidHeight() - 20000}, false);
  FireRocket(shot, fire + 250, {x, MidHeight() - 70000}, false);
  // Counts from the second launch, not from the burn-out that FireRocket returns, so the length of
  // the rocket's clip does not move it.
  return fire + 250 + kSmokeTrail.Length() + 1000;
}

// The inset is 670000 for the obverse side and 470000 for the reverse. FlakShell places its shells
// and bursts from the same x, so they move with the gun.
double FlakGunX(const Shot& shot) {
  return shot.FromOwnEdge(shot.side.Pick(670000.0, kLaunchInset));
}

Millis FireFlakGun(const Shot& shot, Millis fire) {
  const auto volley = [&](Millis time, double below) {
    constexpr Clip kGunfire{kFlakGunfire, 250};
    PlaySound(time, kRaidFireSound);
    return PlayOut(Spawn(time, kGunfire)
                       .Pos(FlakGunX(shot), MidHeight() - below)
                       .ScaleX(shot.direction() * 100)
                       .Z(800),
                   kGunfire);
  };
  volley(fire, 20000);
  // The second volley starts 600 after the first one starts, even if that is still playing.
  return volley(fire + 600, 70000);
}

Millis LeaveSky(const Shot& shot, Millis time, const RaidStaging& staging) {
  Cue(time, FX_CLOSEUP_EXIT);
  // The exit cue has been sent by now and keeps the earlier direction; the removal of the sky
  // carries this one.
  if (staging.full_params) param::Direction.Set(shot.direction());
  SetScrollDistance();
  Cue(time, FX_SKY_BG_REMOVE);
  BlackFlash(time);
  // The flash has faded out 200 before this, so whatever starts here is seen in full.
  return time + 1200;
}

Millis DiveToGround(const Shot& shot, Millis time, const RaidStaging& staging) {
  const Millis near_target = LeaveSky(shot, time, staging);
  // The fast scroll starts at 500 and the slow drift at 1500. The returned 1200 falls between
  // them, so the first shots come down while the slow drift has yet to begin.
  ScrollTowardTarget(shot, time + 500);
  DriftTowardTarget(shot, time + 1500);
  return near_target;
}

Node FallingShot(const Shot& shot, Millis time, const Clip& clip, int number, double toward_target,
                 Point2D offset) {
  PlaySound(time, "bomb01");
  return Spawn(time, clip, ShellPrefix(number)).Pos(OverGround(shot, toward_target, offset)).Z(400);
}

Node GroundBurst(const Shot& shot, Millis time, const Clip& clip, int number, Point2D offset) {
  // Bursts are spaced by their number, 150000 apart from the launch x on, and not by where the
  // matching shot fell. A different `fall_spacing` therefore leaves them in place.
  return Spawn(time, clip, BurstPrefix(number))
      .Pos(OverGround(shot, (number - 1) * 150000, offset))
      .Scale(shot.direction() * 150, 150)
      .Z(400);
}

}  // namespace sortie::battle::shots
