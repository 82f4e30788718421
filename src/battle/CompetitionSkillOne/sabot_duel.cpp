/*
 * Plays a sabot duel fired from the ground, against either a ground target or an aircraft. A
 * single time value runs through it: each step takes the moment at which it starts and returns the
 * moment at which the next may begin. Against an aircraft that means a salvo of flashes, a cut to
 * the sky and three crossing shells; otherwise one flat shell or a beam. Both ways end in an
 * arrival time, from which the view turns to the defender and the duel closes.
 */
#include "battle/CompetitionSkillOne/sabot_duel.h"

#include "battle/shots/laser.h"
#include "kit/requests.h"

namespace sortie::competition_skill_one {
namespace {

using namespace battle::shots;

// Three shots, each flatter than the last. Returns when the third flash ends.
Millis FireSalvo(const Shot& shot, const Gun& gun, Millis time) {
  // Each muzzle lies 50000 further in than the last, from 370000 to 470000 with the inset of
  // 320000, and the flash turns from -75 through -60 to -45.
  for (int i = 0; i < 3; ++i) {
    const Point2D muzzle{shot.FromOwnEdge(kSabotFlatShot.shell_inset) + (i + 1) * 50000,
                         LineHeight() + 250000};
    PlaySound(time, gun.sound);
    // Reassigning time makes the next shot wait until this flash has played out, so the sound has
    // to be queued first.
    time = PlayOut(DuelFlash(shot, time, gun.flash, muzzle, gun.scale).Rotate(-75 + i * 15),
                   gun.flash);
  }
  return time;
}

// Two shells pass the aircraft and the third finds it. Returns when it has.
Millis CrossSky(const Shot& shot, const Gun& gun, Millis time) {
  struct Crossing {
    Point2D from;
    Point2D to;
    double rotation;
    Millis frame_time;
    Millis life;
  };
  const Point2D beside{TargetX(shot) - 200000, LineHeight()};
  const Point2D below = Upward(beside, -800000, 75);
  const Point2D further_left{Upward(below, -800000, 60).x, below.y};
  const Millis frame_time = ShellFrameTime(gun.shell);
  // The third shell aims 200000 beyond the target but lives 500 ms of its 800 ms move, so it
  // vanishes on the way.
  const Crossing crossings[] = {
      {below, Upward(beside, 2000000, 75), -75, frame_time, 2000},
      {Upward(beside, -800000, 70), Upward(beside, 2000000, 60), -60, 200, 2000},
      {further_left, {TargetX(shot) + 200000, LineHeight()}, -60, frame_time, 500},
  };

  // Shells start 0, 550 and 1100 ms after the cut, and 1650 is returned, 50 ms after the third is
  // gone.
  for (const Crossing& crossing : crossings) {
    Spawn(time, gun.shell)
        .Pos(crossing.from)
        .Scale(shot.direction() * gun.scale, gun.scale)
        .Anchor(50, 50)
        .Rotate(crossing.rotation)
        .Loop(crossing.frame_time)
        .Z(800)
        .Run({AccelerateTo(800, crossing.to, 0)})
        .RemoveAt(time + crossing.life);
    time += 550;
  }
  return time;
}

Millis FireAtAircraft(const Shot& shot, Millis fire) {
  const Gun& gun = IsLaserUnit(shot.attacker) ? kLaser : kSabotGun;
  // The last flash is followed by a pause of 550 ms. Leaving the close-up, the black flash and the
  // new sky then share one moment, so that the flash covers the change.
  const Millis cut = FireSalvo(shot, gun, fire) + 550;
  Cue(cut, FX_CLOSEUP_EXIT);
  BlackFlash(cut);
  Cue(cut, FX_SKY_BG_CREATE);
  return CrossSky(shot, gun, cut);
}

}  // namespace

void PlaySabotDuel(const Shot& shot) {
  const Millis fire = OpenGroundDuel(shot, {.drift = Turns::kEarly, .shares_screen = true});
  const Millis arrival =
      shot.at_aircraft ? FireAtAircraft(shot, fire) : FireShellOrBeam(shot, kSabotFlatShot, fire);
  TurnToDefender(shot, arrival, Turns::kEarly);
  CloseDuel(shot, arrival, ShellEnding(shot));
}

}  // namespace sortie::competition_skill_one
