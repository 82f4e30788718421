/*
 * Takes a ground attacker from its spoken line to the arrival of its shell. The opening returns
 * the moment to fire, and the flat shot chains flash, launch and flight from there. The lobbed
 * shell and the flak burst are only set up here, so whoever asks for one must still play or fly it
 * and have it removed.
 */
#include "battle/shots/ground_duel.h"

#include <algorithm>

#include "base/numbers.h"
#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::battle::shots {

Millis OpenGroundDuel(const Shot& shot, const GroundOpening& opening) {
  if (opening.sky_removal == SkyRemoval::kFirst) Cue(0, FX_SKY_BG_REMOVE);
  const Millis spoken = SpeakLine(StepForward(shot));

  const Millis entrance = Approach(shot, spoken, opening.drift);
  Cue(entrance, FX_CLOSEUP_ENTER);
  Cue(entrance, FX_WEAPON_PANEL_SHOW);
  if (opening.shares_screen && !shot.early_turn) {
    // The same cue goes out twice, and Role_Index changes in between so that the second request
    // brings in the main target. Set any earlier, it would also reach the attacker's close-up and
    // the weapon panel.
    param::Role_Index.Set(param::Main_Role.Get());
    Cue(entrance, FX_CLOSEUP_ENTER);
  }
  if (opening.sky_removal == SkyRemoval::kAfterCloseUp) Cue(0, FX_SKY_BG_REMOVE);

  TracePose(shot);
  return spoken + kApproachTime + opening.pause;
}

Node DuelFlash(const Shot& shot, Millis time, const Clip& flash, Point2D muzzle, double scale) {
  return Spawn(time, flash).Pos(muzzle).Scale(shot.direction() * scale, scale).Z(800);
}

Millis ShellFrameTime(Text frames) {
  // An empty list counts as one frame, so nothing divides by zero. Ten frames over a crossing time
  // of 1000 last 100 each.
  return CrossingTime() / std::max(GetUIListframeNumber(frames), 1.0);
}

Node DuelShell(const Shot& shot, Millis time, Text frames, Point2D start, Point2D scale) {
  return Spawn(time, frames)
      .Pos(start)
      .Scale(shot.direction() * scale.x, scale.y)
      .Loop(ShellFrameTime(frames))
      .Z(800);
}

Millis FireFlatShot(const Shot& shot, const FlatShot& look, Millis fire) {
  const Gun& gun = look.gun;
  if (!shot.silent) PlaySound(fire, gun.sound);
  const Point2D muzzle{shot.FromOwnEdge(look.muzzle_inset), MidHeight() - 20000};
  // The shell leaves when the flash has played out, so the chase and the flight both count from
  // the launch and not from `fire`.
  const Millis launch = PlayOut(DuelFlash(shot, fire, gun.flash, muzzle, gun.scale), gun.flash);
  if (shot.In(look.chase)) ChaseShell(shot, launch);

  const Point2D start{shot.FromOwnEdge(look.shell_inset), LineHeight()};
  const Node shell = DuelShell(shot, launch, gun.shell, start, look.shell_scale);
  Decorate(shot, shell, look.decorations);
  const Millis arrival = Fly(shot, shell, look.course);
  shell.RemoveAt(arrival + look.rest);
  if (shot.ricochets) RicochetInDuel(shot, arrival, look.spark);
  return arrival;
}

Node LobbedShell(const Shot& shot, const Lob& look, Millis time) {
  const Point2D start{shot.FromOwnEdge(0), ScreenHeight() + look.start_above};
  const Point2D aim{shot.FromFarEdge(look.aim_inset), kLobCourse.End(shot).y};
  const Node shell = DuelShell(shot, time, look.shell, start);
  Decorate(shot, shell, look.decorations);
  // The shell is mirrored between the sides, so the base angle differs by a half turn. It points
  // at the aim even when the flight ends elsewhere.
  return shell.Rotate(shot.side.Pick(180, 360) - GetAngleBetween2Point(start, aim));
}

Point2D Upward(Point2D from, double reach, double degrees) {
  const double angle = AngleToRadian(degrees);
  // A reach of 800000 at 60 degrees goes 400000 across and about 693000 up. A negative reach gives
  // the point on the opposite side, from which a shell can climb to `from`.
  return {from.x + reach * MathCosRadian(angle), from.y + reach * MathSinRadian(angle)};
}

Node FlakBurst(Millis time, int number, Point2D centre) {
  return Spawn(time, kFlakBurst, BurstPrefix(number)).Pos(centre).Anchor(50, 50).Scale(85).Z(400);
}

}  // namespace sortie::battle::shots
