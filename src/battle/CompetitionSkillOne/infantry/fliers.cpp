// The bats and the birds. They swoop down from close to the viewer and drop their bombs.
#include "base/numbers.h"
#include "battle/CompetitionSkillOne/infantry/beats.h"
#include "host/texts.h"

namespace sortie::competition_skill_one::infantry {
namespace {

using namespace battle;

constexpr Text kBatDropSound = "bat_grenade_drop";
constexpr Text kBirdBomb = "bubing-007";

// A flier on the board. Every shot has its own.
struct Flier {
  Node node;
  Node figure;
  Millis flight;

  // The attack pose starts when the flight ends, and the release comes 800 into it. A flight of
  // 1600 from a start at 1000 releases at 3400.
  Millis Release() const { return node.time() + flight + 800; }
};

Flier TakeOff(const Assault& assault, const Board& board, double size) {
  const Millis flight = random(1500, 1700);
  const double direction = assault.direction();
  // A unique name gives each shot a new flier, where SendThrower would reuse the one that stands.
  const Node node = Holder(board.start, UniqueName(assault.FootBase()), kImageBase)
                        .Pos(board.spot)
                        .Scale(direction * size / 3, size / 3)
                        .Z(600);
  const Node figure = Embody(node, assault.kind.model, size, 200);
  Perform(figure, pose::kMove, true);
  // Grows for the first 30% of the flight and shrinks for the rest, as if passing close to the
  // viewer. For a size of 45 and a flight of 1600, it goes from 15 to 140 in 480, then down to 45
  // in 1120.
  node.Run(
      {ScaleTo(0.3 * flight, direction * 140, 140), ScaleTo(0.7 * flight, direction * size, size)});
  Perform(figure.After(flight), pose::kAttack);
  return {node, figure, flight};
}

// The flight ends above the target's base, up to `low` and `high` off its mark.
void FlyOver(const Assault& assault, const Flier& flier, Point2D aim, Point2D low, Point2D high) {
  // The height above the aim depends on the direction: 20000 for a direction of 1, 80000 for -1.
  Point2D end{aim.x, aim.y + (1 - assault.direction()) * 30000 + 20000};
  // The scatter keeps repeated shots from ending on one point; the older edition always ends on
  // the same one.
  if (!assault.older) {
    end.x += random(low.x, high.x);
    end.y += random(low.y, high.y);
  }
  flier.node.Run({MoveTo(flier.flight, end)});
}

// Raises start and stand alike, so the paths keep their slope. It works on its own copy of the
// formation.
Formation Aloft(Formation formation) {
  for (Place& place : formation) {
    place.start.y += 75000;
    place.stand.y += 75000;
  }
  return formation;
}

// The footman stops short of its place and shakes under the fire. Returns when that starts.
Millis FlyIntoFire(const Footman& footman, Millis flight, double nearest, double furthest) {
  // Subtracting along the direction moves the stop back toward the attacker's own side.
  const double x = footman.stand.x - footman.direction() * random(nearest, furthest);
  RunTo(footman, {x, footman.stand.y}, flight);
  // Each pair of moves cancels out, so the footman ends the shaking where it stopped.
  footman.node.After(flight).Run({MoveBy(100, 50000, 0), MoveBy(100, -50000, 0), Repeat(3)});
  return footman.start() + flight;
}

// To the right on both sides.
void Plummet(const Footman& footman, Millis time) {
  footman.node.At(time).Run({MoveBy(800, 100000, -400000)});
}

Millis BatOnBoard(const Assault& assault, const Board& board) {
  const Flier bat = TakeOff(assault, board, 45);
  assault.Sound(board.start, assault.kind.sound);
  if (!assault.older) bat.figure.Anchor(0, 0);
  FlyOver(assault, bat, board.aim, {-30000, 0}, {40000, 30000});
  assault.Sound(bat.Release(), kBatDropSound);
  bat.node.RemoveAt(bat.Release() + 80);
  // No bomb is drawn here: the drop sound marks the blow, and the release itself counts as the
  // arrival.
  return bat.Release();
}

Formation BatFormation(Side side) {
  const double middle = ScreenHeight() / 2;
  // One shift for all five stands, so the squad keeps its shape on either side.
  const double back = side.Pick(0, 100000);
  return Aloft(FromTheEdge({{{860000 - back, middle + 100000},
                             {840000 - back, middle - 20000},
                             {740000 - back, middle + 20000},
                             {650000 - back, middle - 40000},
                             {620000 - back, middle + 100000}}}));
}

// Every bat adds its voice to the charge, whenever it appears.
void Screech(const Footman& bat) { bat.assault.Sound(bat.charge, bat.assault.kind.sound); }

Millis BatAttacks(const Footman& bat) {
  constexpr shots::Clip kExplosion{kHeatBurst, 80};
  Screech(bat);
  RunTo(bat, bat.stand);
  TakeAim(bat);

  const double x = bat.assault.shot.side == kObverse ? random(250000, 350000) : 300000;
  const Millis drop = bat.start() + 2400;
  Explode(bat, drop, kExplosion, 250, {x, random(-550000, -350000)});
  bat.assault.Sound(drop, kBatDropSound);

  // Counted from the charge and not from the bat's own start, so the random moment of appearing
  // does not change the length of the duel.
  const Millis hold = bat.charge + 1900 + kExplosion.Length();
  bat.node.RemoveAt(hold + 400);
  return hold;
}

Millis BatDies(const Footman& bat) {
  Screech(bat);
  // The flight takes 700 to 900, less than the usual run, and ends 300000 to 400000 short of the
  // stand.
  const Millis fire = FlyIntoFire(bat, kRunIn - random(300, 500), 300000, 400000);
  const Death death = CutDown(bat, fire, bat.start() - 600);
  // The fall takes 800, so it ends 600 into the fade, 400 before the node is removed.
  Plummet(bat, death.fade - 200);
  return death.gone;
}

Millis BirdOnBoard(const Assault& assault, const Board& board) {
  const Flier bird = TakeOff(assault, board, 50);
  // At once, however late the bird takes off.
  assault.Sound(0, assault.kind.sound);
  // The bird ends 110000 short of the aim, on the attacker's side, because the bomb still moves
  // forward as it drops.
  FlyOver(assault, bird, {board.aim.x - assault.direction() * 110000, board.aim.y}, {-50000, 0},
          {50000, 40000});
  if (!assault.older) Perform(bird.figure.At(bird.Release()), pose::kIdle, true);

  // Matches the 300 of the bomb's fall. With a flight of 1600 the release comes at 2400 after the
  // start and the impact at 2700.
  const Millis impact = bird.Release() + 300;
  Sprite(bird.Release(), UniqueName(bird.node), bird.node, kBirdBomb)
      .Pos(110000, -30000)
      .Rotate(25)
      .Flip(kY)
      .Scale(50)
      .Run({MoveBy(300, 150000, assault.older ? -90000 : -200000)})
      .RemoveAt(impact);
  // The bomb is a child of this node, so the bird must stay at least until the impact. The current
  // bird idles on for another 1000.
  bird.node.RemoveAt(assault.older ? impact : impact + 1000);
  return impact;
}

void LogBirds(const Assault& assault, const Squad& squad) {
  if (assault.older) CommonLog(Concat("states===", squad.size()));
  LogResistance(squad);
  for (const Id place : squad.attacking) CommonLog(Concat("attacking===", place));
  if (assault.older) LogDying(assault, squad);
}

Formation BirdFormation(Side side) {
  const double top = ScreenHeight();
  const double middle = top / 2;
  // This side takes the shared starts; the other has its own, paired with the stands in a
  // different order.
  if (side == kReverse) {
    return Aloft(FromTheEdge({{{460000, middle + 100000},
                               {440000, middle - 20000},
                               {340000, middle + 20000},
                               {250000, middle - 40000},
                               {220000, middle + 100000}}}));
  }
  return Aloft({{{{0, top - 40000}, {510000, middle + 100000}},
                 {{0, 40000}, {490000, middle - 20000}},
                 {{-100000, middle - 60000}, {390000, middle + 20000}},
                 {{-50000, top}, {370000, middle + 100000}},
                 {{-50000, 0}, {300000, middle - 40000}}}});
}

Millis BirdAttacks(const Footman& bird) {
  constexpr shots::Clip kExplosion{kHeatBurst, 90};
  RunTo(bird, bird.stand);
  TakeAim(bird);

  // The bomb leaves at 1900 and falls for 300, then rests for 200 until it gives way to the
  // explosion.
  const Millis impact = bird.start() + 2400;
  Sprite(bird.start() + 1900, bird.node.name() + "_Bomb", bird.node, kBirdBomb)
      .Pos(140000, -40000)
      .Rotate(25)
      .Run({MoveBy(300, 450000, -250000)})
      .RemoveAt(impact);
  Explode(bird, impact, kExplosion, 250, {900000, random(-550000, -350000)});

  // Counted from the charge, as with the bats. The default hit moment then puts the blow 150
  // before this.
  const Millis hold = bird.charge + 1700 + kExplosion.Length();
  bird.node.RemoveAt(hold + (bird.assault.older ? 200 : 700));
  return hold;
}

Millis BirdDies(const Footman& bird) {
  const Millis fire = FlyIntoFire(bird, kRunIn + random(100, 300), 200000, 300000);
  // The flinch comes 500 after the start, while the bird is still flying in. Its flight takes 1300
  // to 1500, so the bullets show only later.
  const Death death = CutDown(bird, fire, bird.start() + 500);
  Plummet(bird, death.collapse);
  return death.gone;
}

}  // namespace

// With a first size of 3, a bat at place 2 appears at 180 and shrinks to 60 during its run, which
// makes the swoop.
constexpr Kind kBats{
    .model = 6306,
    .sound = "bat_grenade_fly",
    .strike_on_board = BatOnBoard,
    .log_squad = LogLosses,
    .formation = BatFormation,
    .first_size = 3,
    .attack = BatAttacks,
    .die = BatDies,
    .hit_moment = 0,
};

// `earliest` keeps its default, so birds appear from 200 before the charge to 200 after it, closer
// together than the bats.
constexpr Kind kBirds{
    .model = 6305,
    .sound = "bird_heat",
    .strike_on_board = BirdOnBoard,
    .log_squad = LogBirds,
    .formation = BirdFormation,
    .latest = 200,
    .first_size = 3,
    .attack = BirdAttacks,
    .die = BirdDies,
};

}  // namespace sortie::competition_skill_one::infantry
