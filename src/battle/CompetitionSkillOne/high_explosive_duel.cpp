/*
 * Times a whole duel from one running moment. The opening gives the moment of firing, one of two
 * branches turns it into an arrival, and that arrival sets both the turn to the defender and the
 * ending. Within a branch each step starts from the end of the one before, so a changed delay
 * shifts all that follows it.
 */
#include "battle/CompetitionSkillOne/high_explosive_duel.h"

#include "battle/shots/ground_duel.h"
#include "kit/requests.h"

namespace sortie::competition_skill_one {
namespace {

using namespace battle::shots;

constexpr double kMuzzleInset = 820000;
constexpr Text kFireSound = "fire_he";

constexpr Lob kShell{
    .shell = "flycannon_gaobao",
    .decorations = {"pdck-003", {37000, 37000}, {0, 37000}, {50000, 37000}},
    .start_above = 0,
    .aim_inset = kLobCourse.end_inset,
};

// The shell stays out of sight while the view crosses to the target. Returns its arrival.
Millis LobAtGround(const Shot& shot, const Clip& flash, Millis fire) {
  PlaySound(fire, kFireSound);
  const Point2D muzzle{shot.FromOwnEdge(kMuzzleInset), MidHeight() + 160000};
  const Millis gone = PlayOut(DuelFlash(shot, fire, flash, muzzle), flash);
  ChaseShell(shot, gone);

  const Node shell = LobbedShell(shot, kShell, gone + CrossingTime());
  ScrollTowardTarget(shot, shell.time());
  const Millis arrival = Fly(shot, shell, kLobCourse);
  shell.RemoveAt(arrival + 100);
  return arrival;
}

// The shifts to the left are the same on both sides. Returns a moment just before the last burst
// ends.
Millis FireAtAircraft(const Shot& shot, const Clip& flash, Millis time) {
  // Captures `time` by reference, so each call fires at the moment to which the loops below have
  // advanced it.
  const auto fire = [&](Text sound, Point2D muzzle) {
    PlaySound(time, sound);
    return DuelFlash(shot, time, flash, muzzle).Rotate(-40);
  };

  for (const double height : {360000, 300000}) {
    const Point2D muzzle{shot.FromOwnEdge(kMuzzleInset) - 300000, MidHeight() + height};
    time = PlayOut(fire(kFireSound, muzzle), flash);
  }
  time += 300;
  CutToSky(time);

  const double x = shot.FromOwnEdge(kMuzzleInset - 25000);
  for (int number = 1; number <= 2; ++number) {
    const double y = MidHeight() - (number - 1) * 60000;
    time = PlayOut(fire("fire_rp", {x - 220000, y + 90000}).Anchor(100, 100), flash);
    // The end of the burst is dropped here: the second shot follows the first flash and does not
    // wait for the first burst.
    PlayOut(FlakBurst(time + 100, number, {x - 150000, y + 30000}), kFlakBurst);
  }
  return time + kFlakBurst.Length();
}

}  // namespace

void PlayHighExplosiveDuel(const Shot& shot) {
  const Clip flash{shot.fire_frame, 150};
  const Millis fire = OpenGroundDuel(shot, {});
  const Millis arrival =
      shot.at_aircraft ? FireAtAircraft(shot, flash, fire) : LobAtGround(shot, flash, fire);

  DuelEnding strike = kShellStrikes;
  // `strike` is a copy, so the later hit moment holds for this aircraft duel alone.
  if (shot.at_aircraft) strike.hit_moment = 800;
  TurnToDefender(shot, arrival, Turns::kAll);
  CloseDuel(shot, arrival, ShellEnding(shot, strike));
}

}  // namespace sortie::competition_skill_one
