// They run in from the edge, growing, and lob grenades.
#include "base/numbers.h"
#include "battle/CompetitionSkillOne/infantry/beats.h"
#include "host/texts.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_skill_one::infantry {
namespace {

using namespace battle;

// Both throws use this picture: the board throw spins it at its own size, and the squad's throw
// enlarges it to 150.
constexpr Text kGrenade = "bubing-001";
constexpr shots::Clip kExplosion{"behit_gaobao_a", 60};
// By place, at a single target.
constexpr double kReach[kMaxFootmen] = {850000, 800000, 1000000, 800000, 1000000};

// `bulge` is the side of the straight line on which the arc lies.
void Lob(const Assault& assault, const Node& grenade, Point2D from, Point2D to, Millis length,
         double bulge) {
  // Spin and arc are given the same length, so the grenade turns for as long as it is in the air.
  grenade.Pos(from).Run({Spin(assault, length)});
  // The bend lies 40 to 60 along the line and 35 to 65 to the side that bulge picks, drawn anew
  // for each throw so that grenades do not trace one identical arc.
  const double along = random(40, 60);
  const double aside = bulge * random(35, 65);
  grenade.Run({ArcTo(length, GetRelativelyPointFrom2Point(from, to, along, aside), to, 1400)});
}

// Returns the moment of landing. The same flight time goes to the arc and to ClearThrow, so a
// change to one must reach the other. An older assault borrows its thrower's model from kBugs.
Millis ThrowOnBoard(const Assault& assault, const Board& board) {
  const Millis time = SendThrower(assault, board, (assault.older ? kBugs : kGrenadiers).model);
  const Node grenade = Sprite(time, UniqueName(assault.FootBase()), kImageBase, kGrenade);
  Lob(assault, grenade, Hand(assault, board, 55000), board.aim, kThrowTime, assault.direction());
  ClearThrow(assault, grenade, time + kThrowTime, 80);
  return time + kThrowTime;
}

void LogSquad(const Assault& assault, const Squad& squad) {
  CommonLog(Concat("MP===", GetCompetitionRoleAttribute(assault.shot.attacker, attribute::kMp)));
  CommonLog(Concat("footmen shown===", squad.size()));
  CommonLog(Concat("Main_Role===", param::Main_Role.Int()));
  for (const Unit unit : global::RESIST_FOOTMAN_ROLE.Ids()) CommonLog(Concat("resists===", unit));
  LogResistance(squad);
  CommonLog(Concat("footmen attacking===", squad.attacking.size()));
}

// The side is ignored, as the places are given from the edge; the parameter is there to match the
// formation signature.
Formation Wedge(Side) {
  const double middle = ScreenHeight() / 2;
  return FromTheEdge({{{240000, middle - 60000},
                       {340000, middle - 120000},
                       {150000, middle - 120000},
                       {360000, middle},
                       {120000, middle}}});
}

// Attack and Die both return this, so a footman who is cut down holds the sequence as long as one
// who throws.
Millis Hold(const Footman& footman) { return footman.charge + 2300 + kExplosion.Length(); }

Millis Attack(const Footman& footman) {
  RunTo(footman, footman.stand);
  TakeAim(footman);

  // Against several targets each grenade falls 100000 shorter: footman 1 reaches 750000 instead of
  // 850000. The number counts from 1 and must not exceed kMaxFootmen, or the lookup runs past the
  // table.
  const bool spread = param::TargetRole_Array.List().size() > 1;
  const double reach = kReach[footman.number - 1] - (spread ? 100000 : 0);
  const Point2D hand{footman.direction() * 25000, 40000};
  const Millis flight = random(300, 500);
  // With direction 1 and a single target, footman 1 gives 25000 + 850000 plus the scatter, so x
  // lies between 815000 and 1155000.
  const double x = hand.x + reach + random(-60000, 280000);
  const Point2D landing{x, hand.y + random(-250000, 20000)};

  // The explosion takes the grenade's name, and so its place.
  const Node grenade =
      Sprite(footman.start() + 2200, footman.node.name() + "_Grenade", footman.node, kGrenade);
  Lob(footman.assault, grenade.Scale(150), hand, landing, flight, 1);
  Explode(footman, grenade.time() + flight, kExplosion, 150, landing);
  // The footman stays on screen for 200 or 900 ms beyond the hold that is returned.
  footman.node.RemoveAt(Hold(footman) + (footman.assault.older ? 200 : 900));
  return Hold(footman);
}

Millis Die(const Footman& footman) {
  RunTo(footman, footman.stand);
  CutDown(footman, footman.start(), footman.start() + 200);
  return Hold(footman);
}

}  // namespace

constexpr Kind kGrenadiers{
    .model = 6302,
    .sound = "elf_grenade",
    .strike_on_board = ThrowOnBoard,
    .removes_sky = true,
    .older_is_generic = true,
    .log_squad = LogSquad,
    .formation = Wedge,
    .first_size = 0.5,
    .attack = Attack,
    .die = Die,
};

}  // namespace sortie::competition_skill_one::infantry
