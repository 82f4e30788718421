// They come in all at once and throw bombs that burst into clouds of venom.
#include "base/numbers.h"
#include "battle/CompetitionSkillOne/infantry/beats.h"

namespace sortie::competition_skill_one::infantry {
namespace {

using namespace battle;

constexpr Text kBomb = "bubing-009";
constexpr Text kBoom = "bug_venom_boom";

Millis ThrowOnBoard(const Assault& assault, const Board& board) {
  const Millis time = SendThrower(assault, board, assault.kind.model);
  // A unique name for each bomb, since several shots may share one thrower.
  const Node bomb = Sprite(time, UniqueName(assault.FootBase()), kImageBase, kBomb);
  bomb.Pos(Hand(assault, board, 100000)).Scale(random(50, 70));
  bomb.Run({Spin(assault, kThrowTime)});
  // Spin and flight have the same length, so the bomb stops turning as it lands.
  bomb.Run({AccelerateTo(kThrowTime, board.aim, random(300, 500))});

  const Millis arrival = time + kThrowTime;
  assault.Sound(arrival, kBoom);
  ClearThrow(assault, bomb, arrival, 80);
  return arrival;
}

// Entries are in order of place, and the stands never lie further in as the places go up. Muster
// lets the lowest places die first, so the losses fall at the front.
Formation Rows(Side side) {
  const double middle = ScreenHeight() / 2;
  const double top = middle + 75000;
  const double centre = middle - 5000;
  const double low = middle - 45000;
  const double bottom = middle - 65000;
  if (side == kReverse) {
    return {{{{0, low}, {300000, low}},
             {{-30000, top}, {270000, top}},
             {{-160000, centre}, {180000, centre}},
             {{-200000, bottom}, {100000, bottom}},
             {{-250000, top}, {50000, top}}}};
  }
  // The last two cross on their way in.
  return {{{{40000, top}, {350000, top}},
           {{40000, low}, {310000, low}},
           {{-120000, centre}, {180000, centre}},
           {{-280000, top}, {80000, bottom}},
           {{-280000, bottom}, {80000, top}}}};
}

// Leaves the scale alone, unlike RunTo, because bugs appear at full size.
void Crawl(const Footman& bug) { bug.node.Run({MoveTo(kRunIn, bug.stand)}); }

Millis Attack(const Footman& bug) {
  constexpr shots::Clip kCloud{"ziyan", 120};
  Crawl(bug);
  TakeAim(bug);
  // Appears 1000 after the run ends, flies for 400 and is gone 100 before the cloud bursts.
  Sprite(bug.start() + 2200, bug.node.name() + "_Bomb", bug.node, kBomb)
      .Pos(150000, 60000)
      .Run({ScaleBy(400, 150, 150)})
      .Run({MoveBy(400, 800000, 20000)})
      .RemoveAt(bug.start() + 2700);

  const Millis burst = bug.start() + 2800;
  Explode(bug, burst, kCloud, 100, {900000, random(-250000, -200000)});
  bug.assault.Sound(burst, kBoom);

  // Bugs start exactly at the charge, so this falls 900 before the cloud ends: the duel moves on
  // while it still hangs there. The node of the current edition stays 2000 longer and outlasts it.
  const Millis hold = bug.charge + 1900 + kCloud.Length();
  bug.node.RemoveAt(hold + (bug.assault.older ? 600 : 2000));
  return hold;
}

Millis Die(const Footman& bug) {
  Crawl(bug);
  // The flinch lies before the bug appears, yet the collapse is still counted from it. With a hit
  // pose of 800, the bug would collapse 300 after its start, in the middle of its crawl.
  return CutDown(bug, bug.start() + 500, bug.start() - 500).gone;
}

}  // namespace

// The extern declaration in assault.h gives this constant external linkage, which the table of
// kinds needs. The function pointers have no defaults and are called without a check, so a kind
// has to set all of them.
constexpr Kind kBugs{
    .model = 6303,
    .sound = "bug_venom",
    .strike_on_board = ThrowOnBoard,
    .log_squad = LogLosses,
    .formation = Rows,
    .earliest = 0,
    .latest = 0,
    .attack = Attack,
    .die = Die,
    .hit_moment = 150,
};

}  // namespace sortie::competition_skill_one::infantry
