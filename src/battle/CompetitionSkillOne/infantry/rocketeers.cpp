// They leap in from one corner and fire rockets from the shoulder.
#include "base/numbers.h"
#include "battle/CompetitionSkillOne/infantry/beats.h"

namespace sortie::competition_skill_one::infantry {
namespace {

using namespace battle;

// Pictures are mirrored for the reverse side alone. Both the board shot and the squad build their
// rockets here, each with its own scale.
Node Rocket(const Assault& assault, Millis time, Text name, double scale) {
  const Node rocket = Sprite(time, name, kImageBase, "bubing-006").Scale(scale);
  return assault.shot.side == kReverse ? rocket.Flip(kX) : rocket;
}

// One rocket streaks off the screen, and another comes in from its edge.
Millis FireOnBoard(const Assault& assault, const Board& board) {
  // With a launch at 1000, the first rocket flies until 1400 and is removed at 1600. The second
  // appears at 1400 and arrives at 1800, which is the time returned.
  constexpr Millis kLeg = 400;
  const Side side = assault.shot.side;
  const Millis launch = SendThrower(assault, board, assault.kind.model);
  const Point2D muzzle = side.Pick<Point2D>({105000, 145000}, {-5000, -50000});
  Rocket(assault, launch, UniqueName(assault.FootBase()), 65)
      .Pos(board.spot.x + muzzle.x, board.spot.y + muzzle.y)
      .Run({MoveBy(kLeg, side.direction() * (1000000 + random(0, 30000)), 20000)})
      .RemoveAt(launch + kLeg + 200);

  const Point2D edge = side.Pick<Point2D>({50000, 450000}, {ScreenWidth() + 50000, 80000});
  const Node incoming = Rocket(assault, launch + kLeg, UniqueName(assault.FootBase()) + "Rep", 65);
  // The rocket flies level: x comes from the aim, while y stays at the height of the edge it came
  // from.
  incoming.Z(600).Pos(edge).Run({MoveTo(kLeg, board.aim.x, edge.y)});
  const Millis arrival = incoming.time() + kLeg;
  ClearThrow(assault, incoming, arrival, 100);
  return arrival;
}

// Each row pairs a starting point with a place to stand, and all five men share one starting
// corner. Heights hang on the middle of the screen: if it is 800000 high, the first man of the
// reverse side stands at 400000 - 200000 = 200000.
Formation FromTheCorner(Side side) {
  const double middle = ScreenHeight() / 2;
  const Point2D corner{side.Pick(0.0, -100000.0), 75000};
  if (side == kReverse) {
    return {{{corner, {440000, middle - 200000}},
             {corner, {400000, middle + 50000}},
             {corner, {330000, middle - 110000}},
             {corner, {220000, middle - 200000}},
             {corner, {170000, middle + 15000}}}};
  }
  // These places serve whichever side is not kReverse. They are a table of their own, not a mirror
  // image of the one above.
  return {{{corner, {360000, middle + 50000}},
           {corner, {340000, middle - 200000}},
           {corner, {250000, middle - 90000}},
           {corner, {140000, middle - 200000}},
           {corner, {140000, middle + 15000}}}};
}

// The arc lasts kRunIn and ends on the footman's place. FireRocket counts its launch from the same
// kRunIn, so the two must stay in step.
void Leap(const Footman& footman) {
  const Point2D bend = GetRelativelyPointFrom2Point(footman.stand, footman.stand, 0, 60);
  footman.node.Run({ArcTo(kRunIn, bend, footman.stand, 1400)});
}

// The rocket levels out as it leaves. Returns the end of its flight.
Millis FireRocket(const Footman& footman) {
  constexpr Millis kFlight = 650;
  const double direction = footman.direction();
  // The curve is of the kBy sort, so this is an offset from the launch point and not a place on
  // the screen. With the launch 130000 ahead of the stand, the flight ends 480000 ahead of it.
  const Point2D way{direction * 350000, 0};
  // Only the obverse side gets a random sideways bend; for the other the value is 0.
  const double aside = footman.assault.shot.side == kObverse ? random(5, 10) : 0;
  const Point2D bend = GetRelativelyPointFrom2Point({170000, 100000}, way, 95, aside);

  // The footman has landed for 100 ms before the rocket leaves.
  const Millis launch = footman.start() + kRunIn + 100;
  // The rocket starts tilted by -10 and turns back by 10 within 500 ms, so it is level for the
  // last 150 of its 650 ms flight. Both tilts carry the direction, which makes them cancel out on
  // either side.
  Rocket(footman.assault, launch, footman.node.name() + "_Bomb", 70)
      .Pos(footman.stand.x + direction * 130000, footman.stand.y + 65000)
      .Z(500)
      .Rotate(-10 * direction)
      .Run({RotateBy(500, 10 * direction)})
      .Run({CreateAccelerateBezier(kFlight, kBy, bend, bend, way, 1000)})
      .RemoveAt(launch + kFlight);
  return launch + kFlight;
}

// The order follows the data: FireRocket yields the impact, and the explosion starts at that
// moment, just as the rocket is removed.
Millis Attack(const Footman& footman) {
  constexpr shots::Clip kExplosion{kHeatBurst, 80};
  Leap(footman);
  TakeAim(footman);
  const Millis impact = FireRocket(footman);
  // The foot of the explosion is at x 1180000, with y between -170000 and -120000.
  const Point2D foot{1150000 + 30000, random(-200000, -150000) + 30000};
  Explode(footman, impact, kExplosion, 250, foot, 250).Z(1000);

  // An older assault holds 600 ms less. The footman is removed exactly when the hold ends, and the
  // same value is returned.
  const Millis hold = footman.charge + (footman.assault.older ? 1700 : 2300) + kExplosion.Length();
  footman.node.RemoveAt(hold);
  return hold;
}

// The end is taken from CutDown's own result, not from a fixed hold, so it moves with the timing
// given there.
Millis Die(const Footman& footman) {
  Leap(footman);
  footman.node.Run({MoveTo(kRunIn, footman.stand)});
  return CutDown(footman, footman.start() + 200, footman.start() - 600).gone;
}

}  // namespace

// This table is the only way to the functions above, which are local to the file. Fields not named
// here keep the defaults of Kind.
constexpr Kind kRocketeers{
    .model = 6300,
    .sound = "elf_rpg",
    .strike_on_board = FireOnBoard,
    .log_squad = LogLosses,
    .formation = FromTheCorner,
    .attack = Attack,
    .die = Die,
    .step_duration = 100,
};

}  // namespace sortie::competition_skill_one::infantry
