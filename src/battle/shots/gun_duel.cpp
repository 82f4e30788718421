/*
 * Plays an aircraft's gun duel from a table: a GunRun holds the timings and the functions that
 * draw the burst, change the scene and draw the strike. PlayGunRun calls them in that order, and
 * the burst's function decides when the view turns to the defender. The rest of the duel counts
 * from that turn. What a strike draws and the delay it returns belong together, because the hit
 * moment is built from that delay.
 */
#include "battle/shots/gun_duel.h"

#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::battle::shots {
namespace {

constexpr Text kCannonFire = "jipao_kaihuo";

constexpr AirOpening kGunOpening{
    .wipe = Wipe::kDown,
    .wipe_parent = kImageBase,
    .direction_key = param::Direction.name,
    .heard_first = true,
};
// No strike is drawn after a miss, so the times handed to the battle all fall on the turn itself.
constexpr DuelEnding kBulletsMiss{
    .close_up = 0, .hit_moment = 0, .end_time = 0, .step_duration = 0, .block_marker = -400};
// From the turn to the defender.
constexpr Millis kStrikeDelay = 1800;

Millis FireWhileClimbing(const Shot& shot, Millis time) {
  constexpr Clip kBurst{kCannonFire, 100, 4};
  const Node image(FindCloseUp(shot.attacker).image, time);
  image.Run(
      {shot.side.obverse ? PullUp(kBy, GunX(shot), 130000) : PullUp(kTo, GunX(shot), -430000)},
      kFlightTag);
  const Node fire = GunfireOn(shot, image, kBurst).Rotate(shot.direction() * 35).Anchor(0, 50);
  // The view turns 600 before the burst has played out, so the guns are still firing when the
  // scene changes.
  return PlayOut(fire, kBurst) - 600;
}

Millis StrikeGround(const Shot& shot, Millis time) {
  RakeGround(shot, time,
             {.stream = {kCannonFire, 200, 2},
              .length = 1300,
              .distance = 750000,
              .puffs = 4,
              .puff_spacing = 200000});
  // The hit lands 700 into the rake, a little past the middle of its 1300, while the stream is
  // still moving.
  return 700;
}

Millis FireInLevelFlight(const Shot& shot, Millis time) {
  const Millis turn = FireLongBurst(shot, time, 0);
  Cue(time, FX_SKY_BG_SPEED_UP);
  return turn;
}

void CutAcrossSky(const Shot& shot, Millis time) {
  // The cut comes first, so that the scroll and the drift run over the sky.
  CutToSky(time);
  FollowBullets(shot, time);
}

Millis StrikeAircraft(const Shot& shot, Millis time) {
  PlayOut(Bullets(shot, time, kCannonImpact, {15000, 0}), kCannonImpact);
  return 1700;
}

constexpr GunRun kAtGround{
    .run_up = 1850,
    .fire = FireWhileClimbing,
    .cut = CutToGround,
    .drift_time = 4000,
    .strike = StrikeGround,
    .aftermath = 2000,
};
constexpr GunRun kAtAircraft{
    .run_up = 650,
    .fire = FireInLevelFlight,
    .cut = CutAcrossSky,
    .drift_time = 2000,
    .strike = StrikeAircraft,
};

}  // namespace

void PlayGunRun(const Shot& shot, const GunRun& run) {
  const Millis burst = OpenAirDuel(shot, kGunOpening) + run.run_up;
  PlaySound(burst, "fighter_bf109_gun");
  const Millis turn = run.fire(shot, burst);
  // Only the early turns change the scene, and the drift below is limited to the same turns.
  if (shot.early_turn) run.cut(shot, turn);
  TurnToDefender(shot, turn, Turns::kEarly, run.drift_time);
  // Leaves before the hit sound and the strike, so bullets that fly past show no impact.
  if (shot.FliesPast()) return CloseDuel(shot, turn, kBulletsMiss);

  PlaySound(turn + kStrikeDelay, kBulletsHitSound);
  // At a ground target this is 1800 + 700 = 2500, with the block marker at 2300 and the step's end
  // at 4500. At an aircraft it is 1800 + 1700 = 3500, and the step ends with the hit.
  const Millis hit = kStrikeDelay + run.strike(shot, turn + kStrikeDelay);
  CloseDuel(shot, turn,
            {.close_up = 500,
             .hit_moment = hit,
             .end_time = hit,
             .step_duration = hit + run.aftermath,
             .block_marker = hit - 200});
}

void PlayCannonDuel(const Shot& shot) {
  PlayGunRun(shot, shot.at_aircraft ? kAtAircraft : kAtGround);
}

Millis FireLongBurst(const Shot& shot, Millis time, double tilt) {
  constexpr Clip kBurst{kCannonFire, 100, 6};
  const Node fire = Spawn(time, kBurst)
                        .Pos(GunX(shot), MidHeight() - 20000)
                        .Scale(shot.direction() * 100, 100)
                        .Anchor(0, 50)
                        .Z(800);
  if (tilt != 0) fire.Rotate(tilt);
  const Millis spent = PlayOut(fire, kBurst);

  constexpr Clip kSpeedLines{"suduxian_sky", 100, 4};
  PlayOut(
      Spawn(time, kSpeedLines, "Speed_Line").Pos(ScreenCentre()).Scale(200).Anchor(50, 50).Z(800),
      kSpeedLines);
  // Counted from the end of the burst and not from the speed lines, which run four passes of their
  // own. Unlike the climbing burst, this one is over well before the view turns.
  return spent + 600;
}

Node GunfireOn(const Shot& shot, const Node& image, const Clip& clip) {
  // Takes the image as parent and starts at its moment, so the position below is relative to the
  // close-up.
  return Spawn(image.time(), clip, kShellPrefix, image)
      .Pos(50000, 0)
      .Scale(shot.direction() * 100, 100)
      .Z(800);
}

Node Bullets(const Shot& shot, Millis time, const Clip& clip, Point2D offset, double scale) {
  return Spawn(time, clip, kBulletPrefix)
      .Pos(ScreenWidth() / 2 + offset.x, MidHeight() + offset.y)
      .ScaleX(shot.direction() * scale)
      .Z(800);
}

void CutToGround(const Shot&, Millis time) {
  Cue(time, FX_CLOSEUP_EXIT);
  BlackFlash(time);
  Cue(time, FX_SKY_BG_REMOVE);
}

void FollowBullets(const Shot& shot, Millis time) {
  // Set before the scroll and the drift, so that their requests carry this shot's direction.
  param::Direction.Set(shot.direction());
  ScrollTowardTarget(shot, time);
  DriftTowardTarget(shot, time + 1000);
}

void RakeGround(const Shot& shot, Millis time, const Rake& look) {
  PlayOut(Bullets(shot, time, look.stream, {115000, -350000}, 200)
              .Rotate(35)
              .Anchor(100, 50)
              .Run({MoveBy(look.length, look.distance, 0)}, kFlightTag),
          look.stream);

  constexpr Clip kPuff{"bullet_dust", 200};
  for (int i = 0; i < look.puffs; ++i) {
    // Four puffs spaced 200000 apart start 250, 500, 750 and 1000 after the stream, at 15000,
    // 215000, 415000 and 615000 right of the middle. They follow the stream as it moves right, so
    // a new length or distance for the rake calls for a matching spacing.
    PlayOut(Bullets(shot, time + 250 * (i + 1), kPuff, {15000 + i * look.puff_spacing, -250000})
                .Run({MoveBy(2000, -100000, 0)}),
            kPuff);
  }
}

}  // namespace sortie::battle::shots
