/*
 * Begins a round: writes its number, schedules what introduces it, and holds the record meanwhile.
 * Round 5 gets a banner and the scouting contest, later rounds a banner if they open a phase, and
 * from round 3 on the terrain arrows follow at the time the chosen branch returns. ROUND_PAOJI and
 * ROUND_CHANDOU carry over from round to round whether a phase has had its banner.
 */
#include <algorithm>

#include "battle/CompetitionEffect/director.h"
#include "battle/record.h"
#include "kit/node.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {
namespace {

using namespace battle;

constexpr Millis kBannerTime = 9500;
constexpr Millis kFirstBannerLead = 2000;
constexpr Millis kLaterBannerLead = 800;

constexpr Millis kContestStart = kFirstBannerLead + 7500 + 1000;
constexpr Millis kContestSlot = 1200;

void PlayStageBanner(Millis lead) {
  SendMessageForCompetitionEffectDelay(lead, FX_ROUND_STAGE_BANNER);
  delayProcessNextCompetitionProto(kBannerTime + lead);
}

// A phase's second round makes up for the banner when the first had nothing to show.
bool OpensPhase(Id round) {
  if (round == 7) return true;
  if (round != 6 && round != 8 && round != 9) return false;
  const GlobalKey opened = round == 6 ? global::ROUND_PAOJI : global::ROUND_CHANDOU;
  // Round 5 sets ROUND_PAOJI, so round 6 normally stops here. Round 9 stops if round 8 has set
  // ROUND_CHANDOU, while round 8 itself never asks.
  if (round != 8 && opened.Bool()) return false;
  opened.Set(true);
  return true;
}

// The pairs play one after another, and all units without an opponent together. Returns the end.
Millis PlayScoutingContest() {
  const std::size_t left = UnitsOf(kObverse).size();
  const std::size_t right = UnitsOf(kReverse).size();
  // The contest reads these two when its message arrives: how many ranks to play, and the time for
  // each slot.
  param::Num.Set(std::max(left, right));
  param::Time.Set(kContestSlot);
  for (const std::string& marker : global::OBSERVE_UI_ARRAY.Strings()) {
    Node(marker, kContestStart - 200).Show();
  }
  SendMessageForCompetitionEffectDelay(kContestStart, FX_SCOUTING_CONTEST);

  // Has to agree with the steps the contest really plays. With 4 units against 6 there are 4 pairs
  // and one shared slot, so 5 slots and an end at 10500 + 6000 + 3900 = 20400.
  const auto slots = static_cast<double>(std::min(left, right) + (left == right ? 0 : 1));
  return kContestStart + kContestSlot * slots + 1500 + 2400;
}

IdList UnitsWithoutDamageThisRound() {
  Stretch round{GetCompetitionCurrentProgress()};
  // The first of these is the current entry.
  const ProgressList turn_begins = round.Entries(kTurnBeginEntry);
  // Cuts the stretch at the start of the next round. In the last round there is no second entry,
  // and the end is left as it was.
  if (turn_begins.size() > 1) round.to = turn_begins[1];

  IdList units = CompetitionAllHandle();
  for (const Stretch& action : ActionsIn(round)) {
    for (const Hit& hit : HitsIn(action)) {
      // Only damage hits count, so a unit whose hits are all of other kinds stays in the list.
      if (hit.Is(kDamageHit)) std::erase(units, hit.attacker());
    }
  }
  return units;
}

// Each of these returns when the terrain arrows follow.
Millis BeginFirstFightingRound() {
  global::ROUND_PAOJI.Set(true);
  PlayStageBanner(kFirstBannerLead);
  const Millis end = PlayScoutingContest();
  // The delays add up, and the banner has already taken 11500, so only the rest is added: 8900 for
  // an end at 20400.
  delayProcessNextCompetitionProto(end - (kBannerTime + kFirstBannerLead));
  global::NO_ATTACK_ROLE.Set(UnitsWithoutDamageThisRound());
  return end;
}

Millis BeginLaterRound(Id round) {
  if (OpensPhase(round)) PlayStageBanner(kLaterBannerLead);
  return kLaterBannerLead;
}

}  // namespace

void BeginRound() {
  const QueueScope queue;
  const Id round = GetCompetitionTurn();
  global::END_TIME.Set(0);
  Node("Main_Round_Text").Caption(Concat(round));
  if (round < 3) return;

  // Cleared from round 3 on, so that a list filled in round 5 does not outlast that round.
  global::NO_ATTACK_ROLE.Set(BoxList{});
  Millis arrows = 0;
  if (round == 5) arrows = BeginFirstFightingRound();
  if (round > 5) arrows = BeginLaterRound(round);
  SendMessageForCompetitionEffectDelay(arrows, FX_TERRAIN_ARROWS);
}

}  // namespace sortie::competition_effect
