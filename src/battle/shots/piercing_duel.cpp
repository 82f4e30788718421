/*
 * Plays a ground duel with one flat shell, or with two shells that climb at an aircraft. The climb
 * is drawn twice: from the muzzle before the cut to the sky, and again from below after it. Either
 * way one arrival comes back, and the turn to the defender and the ending count from it.
 */
#include "battle/shots/piercing_duel.h"

#include "kit/requests.h"

namespace sortie::battle::shots {
namespace {

constexpr double kReach = 800000;

// Returns when the shell leaves the muzzle.
Millis FireUpward(const Shot& shot, const FlatShot& look, Millis fire, double elevation) {
  const Gun& gun = look.gun;
  const Point2D muzzle{shot.FromOwnEdge(look.shell_inset), LineHeight() + 150000};
  PlaySound(fire, gun.sound);
  const Millis launch =
      PlayOut(DuelFlash(shot, fire, gun.flash, muzzle).Rotate(-elevation), gun.flash);
  DuelShell(shot, launch, gun.shell, muzzle)
      .Rotate(-elevation)
      .Run({AccelerateTo(250, Upward({muzzle.x, MidHeight()}, kReach, elevation), 0)})
      .RemoveAt(launch + 250);
  return launch;
}

Node RisingShell(const Shot& shot, Text frames, Millis time, Point2D aim, double elevation) {
  // Starts one reach back along the line of fire, so a straight move to the aim keeps to the
  // elevation.
  return DuelShell(shot, time, frames, Upward(aim, -kReach, elevation))
      .Rotate(-elevation)
      .Anchor(50, 50);
}

// In the sky, the first shell passes the aircraft and the second finds it.
Millis FireAtAircraft(const Shot& shot, const FlatShot& look, Millis fire) {
  const Millis second_shot = FireUpward(shot, look, fire, 75);
  // The second gun fires as the first shell leaves, and the cut waits 550 after the second launch
  // so that its 250 of flight is seen.
  const Millis cut = FireUpward(shot, look, second_shot, 60) + 550;
  CutToSky(cut);

  const Millis first = cut + 950;
  const Point2D beside{TargetX(shot) - 200000, LineHeight()};
  // Runs from one reach before the point to two beyond it, so the shell passes through without
  // stopping.
  RisingShell(shot, look.gun.shell, first, beside, 75)
      .Run({AccelerateTo(1000, Upward(beside, 2 * kReach, 75), 0)})
      .RemoveAt(first + 10000);

  const Millis second = first + 800;
  const Point2D mark{TargetX(shot) + 200000, LineHeight()};
  RisingShell(shot, look.gun.shell, second, mark, 60)
      .Run({AccelerateTo(250, mark, 0)})
      .RemoveAt(second + 500);
  // The second shell reaches its mark at second + 250, so this arrival falls 50 after it, or 2050
  // after the cut.
  return second + 300;
}

}  // namespace

void PlayPiercingDuel(const Shot& shot, const FlatShot& look) {
  const Millis fire = OpenGroundDuel(shot, {.drift = Turns::kEarly});
  const Millis arrival =
      shot.at_aircraft ? FireAtAircraft(shot, look, fire) : FireFlatShot(shot, look, fire);
  TurnToDefender(shot, arrival, Turns::kEarly);
  CloseDuel(shot, arrival, ShellEnding(shot));
}

}  // namespace sortie::battle::shots
