// The ranked challenge. Its screens are the client's own, so what they load is only acknowledged.
#include "host/challenge.h"

#include "headless/commands/answers.h"
#include "headless/commands/battles.h"
#include "headless/commands/ledger.h"
#include "headless/game/reading.h"
#include "headless/host.h"
#include "host/funds.h"
#include "protocol/globals.h"

namespace sortie::host {

using namespace headless;

namespace {

struct Ladder {
  // Names by player id. They are matched in turn.
  std::map<Id, std::string> opponents;
  ResourceList demands, costs, awards;

  // 0 means that nobody is matched. The last match is kept apart so that clearing the current one
  // does not lose the place in the ladder.
  Id matched = 0;
  Id matched_last = 0;
};

const WorldSection kChallenge("challenge", [](Input input) {
  Ladder& ladder = Service<Ladder>();
  if (const auto opponents = input.Find("opponents")) ReadFrom(*opponents, ladder.opponents);
  input.Read("demands", ladder.demands);
  input.Read("costs", ladder.costs);
  input.Read("awards", ladder.awards);
});

void Match() {
  Ladder& ladder = Service<Ladder>();
  if (ladder.opponents.empty())
    return ReportFailure({EventKind::kMatchScrambleTargetFailed}, "error_no_target");
  // Takes the next higher id and wraps at the end. With opponents 3, 8 and 12, a last match of 8
  // leads to 12, and 12 leads back to 3. The check for an empty map above makes begin() valid
  // here.
  const auto next = ladder.opponents.upper_bound(ladder.matched_last);
  ladder.matched = ladder.matched_last =
      (next != ladder.opponents.end() ? next : ladder.opponents.begin())->first;
  Report({EventKind::kMatchScrambleTargetSucceed});
}

// Stores the cards' generation, level and trends as they are now, so the record keeps the line-up
// as it fought even if the cards grow later.
void AddRecord(Id opponent, bool revenge) {
  auto& records = TheGame().challenge_records;
  ChallengeRecordRow& record = records.Edit(records.SpareId());
  record.opponent = opponent;
  record.time = CalendarTime();
  record.revenge = revenge;
  record.score = NextScore();
  for (const Card card : GetCapsuleListInFormation(kAttackFormation, 1)) {
    record.line_up.push_back(
        {{card, GetCardGeneration(card)}, GetCardLv(card), TheGame().cards[card].trends});
  }
}

// Says whether the battle took place, not whether it was won. Without an opponent the charge is
// never tried, so nothing is paid.
bool Fight(Id opponent, bool revenge) {
  const Ladder& ladder = Service<Ladder>();
  const Text error = opponent == 0 ? "error_no_target" : Charge(ladder.demands, ladder.costs);
  if (!error.empty()) {
    ReportFailure({EventKind::kFailedChallengeForBattle}, error);
    return false;
  }
  global::PVP_ENEMY_NAME.Set(Lookup(ladder.opponents, opponent));
  OpenBattle("PVP");
  // The record is added before the awards are given, so its card levels are those of the battle.
  AddRecord(opponent, revenge);
  PrepareBattle(ladder.awards, IsVictory(NextScore()));
  return true;
}

void Acknowledge(Text call, BoxList args, Selector answer) {
  Command(call, std::move(args), [answer] { Report(answer); });
}

}  // namespace

void MatchScrambleTarget() { Command(__func__, {}, Match); }

void DiscardScrambleTarget() {
  Command(__func__, {}, [] {
    // matched_last stays, so the next match moves on to the following opponent.
    Service<Ladder>().matched = 0;
    Report({EventKind::kDiscardScrambleTarget});
  });
}

void ScramblePhaseChallenge() {
  Command(__func__, {}, [] {
    Id& matched = Service<Ladder>().matched;
    // A fight that was refused keeps its target, so the player can try again with the same
    // opponent.
    if (!Fight(matched, false)) return;
    matched = 0;
    Report({EventKind::kScramblePhaseTargetStatusUpdate});
  });
}

void RevengeFromScrambleRecord(ScrambleRecord record) {
  Command(__func__, {record}, [=] {
    auto& records = TheGame().challenge_records;
    // An avenged record passes opponent 0 and fails for want of a target, so a record can be
    // avenged once. A lost revenge uses it up as well.
    if (Fight(records[record].avenged ? 0 : records[record].opponent, true))
      records.Edit(record).avenged = true;
  });
}

// A record holds one battle.
Id GetScrambleChallengeRecordSquenceReplayCode(ScrambleRecord record, Id sequence) {
  // Record 3 with sequence 1 gives 1000003, while sequence 2 gives kNoReplay.
  return TheGame().challenge_records.Has(record) && sequence == 1 ? ReplayCodeOfRecord(record)
                                                                  : kNoReplay;
}

std::string GetQueriedPlayerName(Id player) { return Lookup(Service<Ladder>().opponents, player); }

// Adds up the costs in money and leaves out the other kinds: 30 in money and 5 of something else
// give 30.
double GetScrambleChallengeCost() {
  double money = 0;
  for (const ResourceStruct& cost : Service<Ladder>().costs) {
    if (GetFundFromResourceStruct(cost) == kMoney) money += cost.value;
  }
  return money;
}

void UpdateEnemyFormationReq() {
  Acknowledge(__func__, {}, {EventKind::kScrambleChallengeEnemyFormationUpdate});
}

void LoadScrambleHistoryRecord() { Acknowledge(__func__, {}, {EventKind::kLoadScrambleRecord}); }

void LoadFundRankingList(Fund ranked_by, Id first_rank, Id last_rank) {
  Acknowledge(__func__, {ranked_by, first_rank, last_rank}, {EventKind::kLoadFundRanking});
}

void LoadPlayerCapsuleList(Id player) {
  Acknowledge(__func__, {player}, {EventKind::kLoadPlayerCapsule});
}

void LoadPlayerSocialBriefList(const IdList& players, Id kind) {
  // The kind is also part of the selector, so the answer is addressed to registrations for that
  // kind.
  Acknowledge(__func__, {players, kind}, {EventKind::kLoadPlayerSocialBrief, {kind}});
}

}  // namespace sortie::host
