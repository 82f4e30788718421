/*
 * Plays rockets from the ground. Against a ground unit, two launches are followed by two rockets
 * coming down; against an aircraft, flashes and one burst stand for the whole barrage and no
 * rocket is flown. Each way returns a moment with its own meaning, so its ending has to be chosen
 * by the same test that chose the attack.
 */
#include "battle/shots/rocket_duel.h"

#include "kit/requests.h"

namespace sortie::battle::shots {
namespace {

constexpr Millis kFlashFrameTime = 150;
constexpr Text kLaunchSound = "fire_rp";

// A rocket that strikes is gone before its flight ends.
Millis FlyRocket(const Shot& shot, const Node& rocket) {
  const Millis arrival = Fly(shot, rocket, kLobCourse);
  rocket.RemoveAt(arrival + (shot.result == kHit ? -180 : 100));
  return arrival;
}

}  // namespace

Millis FireRocketPair(const Shot& shot, Text rocket, Millis fire) {
  const Clip flash{shot.fire_frame, kFlashFrameTime};
  const Point2D upper{shot.FromOwnEdge(kLauncherInset - 15000), MidHeight() + 180000};
  const Point2D lower{shot.FromOwnEdge(kLauncherInset - 25000), MidHeight() + 120000};
  PlaySound(fire, kLaunchSound);
  PlayOut(DuelFlash(shot, fire, flash, upper), flash);
  // The second launch comes 550 after the first, and the view leaves only when its flash is over.
  const Millis gone = PlayOut(DuelFlash(shot, fire + 550, flash, lower), flash);
  ChaseShell(shot, gone);

  const Lob lob{
      .shell = rocket,
      .decorations = {"pdck-007", {52000, 8000}, {15000, 8000}, {65000, 8000}},
      .start_above = 100000,
      .aim_inset = 0,
  };
  const Millis descent = gone + CrossingTime();
  const Node first = LobbedShell(shot, lob, descent);
  ScrollTowardTarget(shot, descent);
  const Millis arrival = FlyRocket(shot, first);
  // Comes down 500 behind the first, and its arrival is dropped because the ending counts from the
  // first. On a strike the hit moment is therefore 700 before this rocket lands.
  FlyRocket(shot, LobbedShell(shot, lob, descent + 500));
  return arrival;
}

Millis FireBarrage(const Shot& shot, const Barrage& look, Millis fire) {
  const Clip flash{look.flash, kFlashFrameTime};
  const double x = shot.FromOwnEdge(look.muzzle_inset - 25000);
  const auto launch = [&](Millis time, double shift, double height) {
    PlaySound(time, kLaunchSound);
    // Handed back unplayed, so that the later launches can still change anchor and scale.
    return DuelFlash(shot, time, flash, {x + shift, MidHeight() + height});
  };

  // The flashes start 550, 850 and 1150 after `fire`, each 60000 higher than the last, and the cut
  // follows at 2000.
  for (int i = 0; i < 3; ++i) PlayOut(launch(fire + 550 + i * 300, 0, 150000 + i * 60000), flash);
  CutToSky(fire + 2000);

  const Millis second_salvo = fire + 2550;
  const Millis spent = PlayOut(launch(second_salvo, 0, -80000).Anchor(100, 100), flash);
  // Starts one flash frame before the flash is removed, so the two overlap without a gap.
  PlayOut(FlakBurst(spent - kFlashFrameTime, 1, {x, MidHeight()}), kFlakBurst);
  for (int i = 1; i < 3; ++i) {
    PlayOut(launch(second_salvo + i * 300, look.high_shift, 300000 + i * 60000)
                .Anchor(100, 100)
                .ScaleX(shot.direction() * 240 + 50),
            flash);
  }
  // This is fire + 2650, before the last two flashes start at 2850 and 3150. The barrage's ending
  // adds 1300, which puts the hit moment at fire + 3950, after both have started.
  return second_salvo + 100;
}

void PlayRocketDuel(const Shot& shot, SkyRemoval sky_removal) {
  const Millis fire = OpenGroundDuel(shot, {.sky_removal = sky_removal});
  const Millis arrival = shot.at_aircraft
                             ? FireBarrage(shot, {shot.fire_frame, kLauncherInset, 380000}, fire)
                             : FireRocketPair(shot, "flycannon_huojian", fire);
  TurnToDefender(shot, arrival, Turns::kAll);
  CloseDuel(shot, arrival, shot.at_aircraft ? kBarrageEnding : ShellEnding(shot, kRocketStrikes));
}

}  // namespace sortie::battle::shots
