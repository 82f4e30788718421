/*
 * Carries out the ranked challenge's requests for replays, rankings, cards and social briefs, and
 * reports its failures. The loaders read their arguments from message params, hand them to the
 * host and return at once; module.cpp relays the answers. The failure reports take their text from
 * the host's last error.
 */
#include "host/battle_flow.h"
#include "host/challenge.h"
#include "kit/error_text.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "relay/ScrambleChallenge/handlers.h"
#include "relay/forward.h"

namespace sortie::scramble_challenge {
namespace {

constexpr Fund kRankingFund = 5;
constexpr Id kNoRecord = -1;

// Only the host's ranking screen sets these.
constexpr MessageKey kFirstRank{"Start_Num"};
constexpr MessageKey kLastRank{"End_Num"};
constexpr MessageKey kPlayer{"PlayerID"};
constexpr MessageKey kPlayers{"PlayerIDArray"};

}  // namespace

void ReportFailedMatch() {
  ShowToastAtOnce(LastErrorText("PkError_"));
  SendMessageToUI(UI_SCRAMBLE_MATCH_FAILED);
}

void ReportFailedChallenge() {
  ShowToastAtOnce(GetLastErrorString());
  SendMessageToUI(UI_HIDE_WAIT_BOX);
  SendMessageToUI(UI_HIDE_SUB_CURRENCY_BAR);
}

void LoadRecordReplay() {
  ReplayCombatByID(GetScrambleChallengeRecordSquenceReplayCode(param::BattleID.Int(), 1));
}

void LoadLastChallenge() { ReplayCombatByID(GetLastEngageChallengeReplayCode()); }

void ReportFailedReplay() {
  // Drops the record id, so that no later reader takes the failed replay's record for the current
  // one.
  global::BattleID.Set(kNoRecord);
  SendMessageToUI(UI_REPLAY_LOAD_FAILED);
  // Set between the two messages because the hint belongs to the error box.
  param::Client_Hint.Set(LastErrorText());
  SendMessageToUI(UI_SHOW_ERROR_BOX);
}

void LoadRanking() {
  const Id first_rank = kFirstRank.Int();
  // Kept in a global because the ranking arrives later, through a separate event.
  global::RANKLIST_START.Set(first_rank);
  LoadFundRankingList(kRankingFund, first_rank, kLastRank.Int());
}

void LoadPlayerCards() { LoadPlayerCapsuleList(kPlayer.Int()); }

// The 0 is the same value with which module.cpp registers for the answer.
void LoadSocialBriefs() { LoadPlayerSocialBriefList(kPlayers.Ids(), 0); }

}  // namespace sortie::scramble_challenge
