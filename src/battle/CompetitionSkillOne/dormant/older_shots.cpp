/*
 * Plays five shots that share the piercing shot's board and feature stages and differ in the duel
 * function they pass in. Most duels are a chain of times: the opening returns when to fire, each
 * later step takes a time and returns when it is over, and the last one closes the duel. The flak,
 * bomb and air rocket duels all close through the same raid ending. Their scenes on the second
 * screen are played in early turns only, and otherwise the time passes straight on to the ending.
 */
#include "battle/CompetitionSkillOne/dormant/older_shots.h"

#include <span>

#include "base/numbers.h"
#include "battle/shots/air_raid.h"
#include "battle/shots/gun_duel.h"
#include "battle/shots/piercing_duel.h"
#include "kit/requests.h"

namespace sortie::competition_skill_one::dormant {
namespace {

using namespace battle::shots;

constexpr RaidStaging kBareParams{};
constexpr RaidStaging kFullParams{.full_params = true};

void PlayWithDuel(void (*duel)(const Shot&)) {
  PlayShot(ForAnyAttacker(kPiercingFlatShot.gun.flash.frames,
                          {kPiercingBoardShot, kPiercingFeatureShot, duel}, kPiercingLogTitle));
}

void PiercingDuel(const Shot& shot) {
  const Millis fire =
      OpenGroundDuel(shot, {.drift = Turns::kEarly, .sky_removal = SkyRemoval::kNever});
  const Millis arrival = FireFlatShot(shot, kPiercingFlatShot, fire);
  TurnToDefender(shot, arrival, Turns::kEarly);
  CloseDuel(shot, arrival, ShellEnding(shot));
}

// The raids still wait for the ground duel's shell, though none is drawn.
void EndRaid(const Shot& shot, const RaidStaging& staging, Millis time) {
  // The raid closes 1500 before the time that the unseen shell returns: 5000 gives 3500.
  CloseRaid(shot, staging, FlyUnseen(shot, time) - 1500, kFlakHits);
}

// The middle one of the three has a fixed size, and is the only one that is mirrored.
void FlashAndBurst(const Shot& shot, Millis time, int number) {
  constexpr Clip kFlash{kFlakGunfire, 200};
  // The three lie on a falling diagonal. From the gun, toward the target, they are at -130000,
  // 20000 and 170000, and from 150000 above the middle of the flak's height line they step down by
  // 150000 each.
  const Point2D place{FlakGunX(shot) + shot.direction() * (-130000 + (number - 1) * 150000),
                      MidHeight() + 320000 - number * 150000};
  const Node flash = Spawn(time, kFlash, ShellPrefix(number)).Pos(place).Anchor(100, 50).Z(400);

  double burst_scale = 60;
  if (number == 2) {
    flash.ScaleX(shot.direction() * 100);
  } else {
    // One draw sizes both, so a bigger flash has a bigger burst: 45 gives a flash of 145 and a
    // burst of 45.
    burst_scale = random(40, 50);
    flash.Scale(100 + burst_scale);
  }
  const Millis spent = PlayOut(flash, kFlash);
  PlayOut(Spawn(spent, kFlakBurst, BurstPrefix(number)).Pos(place).Scale(burst_scale).Z(400),
          kFlakBurst);
}

void FlakDuel(const Shot& shot) {
  // In early turns the three bursts start 300 to 500 apart, and another 1000 passes after the last
  // gap. The ending is thus asked for 1900 to 2500 after the sky has been left.
  Millis time = FireFlakGun(shot, OpenRaid(shot, kFullParams, Turns::kNone)) + 1000;
  if (shot.early_turn) {
    time = LeaveSky(shot, time, kFullParams);
    for (int number = 1; number <= 3; ++number) {
      FlashAndBurst(shot, time, number);
      time += random(300, 500);
    }
    time += 1000;
  }
  EndRaid(shot, kFullParams, time);
}

// The bay opens in the middle of the screen. Still to be played.
Node OpenBay(const Shot& shot, Millis time, const Clip& clip) {
  PlaySound(time, kRaidFireSound);
  return Spawn(time, clip, "Kaicang_").Pos(ScreenCentre()).ScaleX(shot.direction() * 100).Z(800);
}

// A row of rockets that come down on the second screen. Its times count from the view's arrival.
struct Salvo {
  // A view that doesn't own the times, so the array behind it has to outlive the salvo. The arrays
  // below are constants of the namespace and do.
  std::span<const Millis> starts;
  Millis length;
  // Toward the target.
  double first_x;
  double spacing;
  double rotation;
  // The rockets are placed by their tips, not their middles.
  bool by_tip = false;
  Clip burst;
};

constexpr Millis kBombStarts[] = {0, 200, 400};
// The three come down at -500000, -300000 and -100000, all short of the target.
constexpr Salvo kBombs{
    .starts = kBombStarts,
    .length = 1600,
    .first_x = -500000,
    .spacing = 200000,
    .rotation = 90,
    .by_tip = true,
    .burst = {"behit_gaobao_a", 150},
};
constexpr Millis kRocketStarts[] = {0, 200, 600, 800};
// The four come down at -400000, -250000, -100000 and 50000, so the last one lands past the
// target.
constexpr Salvo kRockets{
    .starts = kRocketStarts,
    .length = 1000,
    .first_x = -400000,
    .spacing = 150000,
    .rotation = 45,
    .burst = kRocketBurst,
};

// Only the early turns have a second screen. Returns when it is over.
Millis Bombard(const Shot& shot, const Salvo& salvo, Millis time) {
  if (!shot.early_turn) return time;

  const Millis near_target = DiveToGround(shot, time);
  // The number starts at 1, sets the place in the row and keeps each rocket and its burst apart
  // from the others.
  for (int number = 1; const Millis start : salvo.starts) {
    const double x = salvo.first_x + (number - 1) * salvo.spacing;
    const Node rocket = FallingShot(shot, near_target + start, kAirRocket, number, x, {0, 220000})
                            .ScaleX(shot.direction() * 100)
                            .Rotate(salvo.rotation);
    if (salvo.by_tip) rocket.Anchor(100, 50);
    const Millis impact = PlayOut(rocket, kAirRocket);
    PlayOut(GroundBurst(shot, impact, salvo.burst, number, {0, -70000}), salvo.burst);
    ++number;
  }
  // The end comes from the salvo's fixed length, not from the last impact. Later starts or a
  // slower clip need a longer length as well.
  return near_target + salvo.length;
}

void BombDuel(const Shot& shot) {
  constexpr Clip kRelease{"bomb_eff", 300};
  const Millis fire = OpenAirDuel(shot, {});
  // The bay is squeezed before its clip is played, which is why the helper returns it unplayed.
  // The sky goes 200 after the clip, and the dive follows 250 later.
  const Millis released = PlayOut(OpenBay(shot, fire, kRelease).ScaleY(80), kRelease) + 200;
  Cue(released, FX_SKY_BG_REMOVE);
  EndRaid(shot, kBareParams, Bombard(shot, kBombs, released + 250));
}

void AirRocketDuel(const Shot& shot) {
  constexpr Clip kLaunch{"hangkonghuojiandan_fashe", 250};
  const Millis fire = OpenAirDuel(shot, {});
  const Millis launched = PlayOut(OpenBay(shot, fire, kLaunch), kLaunch) + 200;
  EndRaid(shot, kFullParams, Bombard(shot, kRockets, FireTwoRockets(shot, launched)));
}

// Shared by the burst and its impact, so that the hits lie along the line of fire.
constexpr double kCannonTilt = 30;

Millis FireCannon(const Shot& shot, Millis time) {
  TracePose(shot);
  return FireLongBurst(shot, time, kCannonTilt);
}

void FollowBulletsToGround(const Shot& shot, Millis time) {
  CutToGround(shot, time);
  FollowBullets(shot, time);
}

Millis StrikeWithCannon(const Shot& shot, Millis time) {
  PlayOut(Bullets(shot, time, kCannonImpact, {15000, 100000}).Rotate(kCannonTilt), kCannonImpact);
  return 200;
}

void CannonDuel(const Shot& shot) {
  // Only the timings and the three steps are the cannon's own; the order in which they run is left
  // to `PlayGunRun`.
  PlayGunRun(shot, {.run_up = 650,
                    .fire = FireCannon,
                    .cut = FollowBulletsToGround,
                    .drift_time = 2000,
                    .strike = StrikeWithCannon});
}

}  // namespace

void PlayPiercingShotOld() { PlayWithDuel(PiercingDuel); }
void PlayFlakShotOld() { PlayWithDuel(FlakDuel); }
void PlayBombShotOld() { PlayWithDuel(BombDuel); }
void PlayCannonShotOld() { PlayWithDuel(CannonDuel); }
void PlayAirRocketShotOld() { PlayWithDuel(AirRocketDuel); }

}  // namespace sortie::competition_skill_one::dormant
