/*
 * Builds the timed pieces from which the kinds of infantry compose their board shots and duels.
 * Nothing here waits: each function requests actions for moments worked out in advance, and those
 * that others must follow return a moment to build on. A board throw runs from SendThrower through
 * Hand and Spin to ClearThrow. In a duel a footman runs and then either aims and explodes
 * something, or is cut down. The pieces find each other through node names derived from the
 * footman or the attacker.
 */
#include "battle/CompetitionSkillOne/infantry/beats.h"

#include "base/numbers.h"
#include "host/texts.h"

namespace sortie::competition_skill_one::infantry {

using namespace battle;

// The name comes from the parent node, so a node can hold one such figure.
Node Embody(const Node& node, Model model, double size, double speed) {
  const Node figure(node.name() + "_Model", node.time());
  CreateHeadRole2(figure.time(), figure, node, model, 0, 0, size);
  SetArmatureAnimationVelocity(figure.time(), figure, speed);
  return figure.Pos(0, 0);
}

Millis SendThrower(const Assault& assault, const Board& board, Model model) {
  // A standing thrower throws at once, at `board.start`. A new one needs its hop of 350 and 800 of
  // the attack pose first, so its throw comes 1150 later.
  if (Node(assault.FootBase()).Exists()) return board.start;

  constexpr Millis kHop = 350;
  const double direction = assault.direction();
  const Node thrower = Holder(board.start, assault.FootBase(), kImageBase)
                           .Pos(board.spot)
                           .Scale(direction * 20, 20)
                           .Z(600);
  assault.Sound(board.start, assault.kind.sound);
  const Node figure = Embody(thrower, model, 60, 150);
  thrower.Run({ScaleTo(kHop, direction * 60, 60)}).Run({MoveBy(kHop, 0, direction * 90000)});
  Perform(figure.After(kHop), pose::kAttack);
  return board.start + kHop + 800;
}

Point2D Hand(const Assault& assault, const Board& board, double reach) {
  return {board.spot.x + assault.direction() * reach,
          board.spot.y + assault.shot.side.Pick(135000, -80000)};
}

// Two to three full turns, in a sense that follows the attacker's direction.
UIAction Spin(const Assault& assault, Millis length) {
  return RotateBy(length, assault.direction() * random(720, 1080));
}

void ClearThrow(const Assault& assault, const Node& projectile, Millis arrival, Millis rest) {
  projectile.RemoveAt(arrival + rest);
  // With a rest of 80, the projectile goes 80 after the arrival and the current thrower 700 after
  // it.
  Node(assault.FootBase()).RemoveAt(arrival + (assault.older ? rest : 700));
}

Formation FromTheEdge(const std::array<Point2D, kMaxFootmen>& stands) {
  const double top = ScreenHeight();
  // A negative x lies beyond the attacker's own edge, so those footmen start out of view.
  return {{{{-100000, top / 2 - 60000}, stands[0]},
           {{0, 40000}, stands[1]},
           {{-50000, 0}, stands[2]},
           {{0, top - 40000}, stands[3]},
           {{-50000, top}, stands[4]}}};
}

void RunTo(const Footman& footman, Point2D point, Millis length) {
  // ScaleTo sets the scale outright, so the x part must repeat the direction or the figure would
  // lose its mirroring.
  footman.node.Run({ScaleTo(length, footman.direction() * footman.size, footman.size)})
      .Run({MoveTo(length, point)});
}

void TakeAim(const Footman& footman) {
  // Fits a run of the default length; after a run of another length the pose would start too early
  // or too late.
  Perform(footman.figure.After(kRunIn), pose::kAttack);
  CommonLog(
      Concat("attack action===", GetArmatureActionTimeWithModelId(footman.model, pose::kAttack)));
}

Node Explode(const Footman& footman, Millis time, const shots::Clip& burst, double scale,
             Point2D foot, Millis linger) {
  // The burst is a child of the footman's node, so `foot` is in that node's mirrored and scaled
  // space.
  return Frames(time, footman.node.name() + "_Grenade", footman.node, burst.frames)
      .Play(burst.frame_time)
      .Scale(scale)
      .Anchor(50, 0)
      .Pos(foot)
      .RemoveAt(time + burst.Length() + linger);
}

Death CutDown(const Footman& footman, Millis fire, Millis flinch) {
  // The whole death counts from `flinch`; `fire` only sets when the bullets start to show. If the
  // hit pose took 400 and the death pose 600, a flinch at 2000 would give a collapse at 2400, a
  // fade at 3000 and the end at 4000.
  const Millis collapse = flinch + GetArmatureActionTimeWithModelId(footman.model, pose::kHit);
  const Millis fade = collapse + GetArmatureActionTimeWithModelId(footman.model, pose::kDeath);
  Frames(fire, footman.node.name() + "_Hited", footman.node, "qiangyan")
      .Pos(20000, 40000)
      .Z(200)
      .Loop(80)
      .RemoveAt(collapse + 600);
  Perform(footman.figure.At(flinch), pose::kHit);
  Perform(footman.figure.At(collapse), pose::kDeath);
  footman.figure.At(fade).Run({FadeTo(1000, 0)});
  footman.node.RemoveAt(fade + 1000);
  return {collapse, fade, fade + 1000};
}

void LogResistance(const Squad& squad) {
  if (squad.resistance) CommonLog(Concat("Die===", *squad.resistance));
}

void LogDying(const Assault& assault, const Squad& squad) {
  Id pick = 0;
  for (const Id place : squad.dying) {
    // In the older edition this counts the places gone before this pick. With 3 attackers the
    // first to die is logged as 1 of 2 places, the second as 2 of 1; the current edition logs 5
    // each time.
    const Id taken = assault.older ? GetArraySize(squad.attacking) + pick : 0;
    CommonLog(Concat("dying ", ++pick, " of ", kMaxFootmen - taken, " places===", place));
  }
}

void LogLosses(const Assault& assault, const Squad& squad) {
  LogResistance(squad);
  LogDying(assault, squad);
}

}  // namespace sortie::competition_skill_one::infantry
