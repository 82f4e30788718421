/*
 * Binds the ranked challenge's commands and host events to their handlers and exports the table as
 * a module. Commands arrive as one custom event told apart by its id, and they mostly end in a
 * request to the host. The host's answer comes back as an event of its own, which a second row
 * turns into a UI message or an error report. A request and its answer therefore share no call
 * stack, and whatever the answer needs has to be kept in global keys.
 */
#include "base/module.h"

#include "host/battle_flow.h"
#include "host/challenge.h"
#include "protocol/relay_events.h"
#include "relay/ScrambleChallenge/handlers.h"
#include "relay/forward.h"

namespace sortie::scramble_challenge {
namespace {

using relay::Call;
using relay::Tell;

constexpr Occasion Command(ScrambleEventId id) {
  return On<TriggerRegisterEvScrambleChallengeCustomEventIdEvent>(id);
}

// The first two numbers of a row agree except in five rows: 3 goes with 7, and 4 to 7 go with 3 to
// 6. Each column still holds 1 to 28 once, so a new row should take a number that is free in both.
constexpr Registration kRegistrations[] = {
    {19, 19, Command(SCRAMBLE_LOAD_FUND_RANKING), LoadRanking},
    {20, 20, On<TriggerRegisterEvLoadFundRankingEvent>(), Tell<UI_FUND_RANKING_LOADED>},
    {22, 22, Command(SCRAMBLE_LOAD_PLAYER_CARDS), LoadPlayerCards},
    {23, 23, On<TriggerRegisterEvLoadPlayerCapsuleEvent>(), Tell<UI_PLAYER_CARDS_LOADED>},
    {28, 28, Command(SCRAMBLE_REPLAY_LAST_CHALLENGE), LoadLastChallenge},
    {24, 24, Command(SCRAMBLE_LOAD_SOCIAL_BRIEFS), LoadSocialBriefs},
    {25, 25, On<TriggerRegisterEvLoadPlayerSocialBriefEvent>(0), Tell<UI_SOCIAL_BRIEFS_LOADED>},
    {21, 21, Command(SCRAMBLE_SKIP_TO_RESULT), SkipCombatPlayToResult},
    {17, 17, On<TriggerRegisterEvLoadReplayResultEvent>(true), DoNothing},
    {18, 18, On<TriggerRegisterEvLoadReplayResultEvent>(false), ReportFailedReplay},
    {14, 14, On<TriggerRegisterEvMatchScrambleTargetFailedEvent>(), ReportFailedMatch},
    {12, 12, Command(SCRAMBLE_LOAD_RECORDS), LoadScrambleHistoryRecord},
    {13, 13, On<TriggerRegisterEvLoadScrambleRecordEvent>(), Tell<UI_SCRAMBLE_RECORDS_LOADED>},
    {16, 16, Command(SCRAMBLE_REPLAY_RECORD), LoadRecordReplay},
    {15, 15, Command(SCRAMBLE_REVENGE), Call<RevengeFromScrambleRecord, param::BattleID>},
    {9, 9, On<TriggerRegisterEvStartPrepareBattleEvent>(), dormant::PrepareBattleAwards},
    {27, 27, On<TriggerRegisterEvStartPrepareBattleEvent>(), PrepareBattleAwards},
    {10, 10, On<TriggerRegisterEvPrepareBattleEndEvent>(), Tell<UI_BATTLE_END_PREPARED>},
    {11, 11, Command(SCRAMBLE_START_REPLAY), StartBattleReplay},
    {8, 8, Command(SCRAMBLE_REQUEST_ENEMY_FORMATION), UpdateEnemyFormationReq},
    {1, 1, Command(SCRAMBLE_MATCH_OPPONENT), MatchScrambleTarget},
    {2, 2, Command(SCRAMBLE_DISCARD_OPPONENT), DiscardScrambleTarget},
    {3, 7, Command(SCRAMBLE_CHALLENGE), ScramblePhaseChallenge},
    {4, 3, On<TriggerRegisterEvMatchScrambleTargetSucceedEvent>(),
     Tell<UI_SCRAMBLE_OPPONENT_MATCHED>},
    {5, 4, On<TriggerRegisterEvDiscardScrambleTargetEvent>(), DoNothing},
    {6, 5, On<TriggerRegisterEvScrambleChallengeEnemyFormationUpdateEvent>(),
     Tell<UI_ENEMY_FORMATION_UPDATED>},
    {7, 6, On<TriggerRegisterEvScramblePhaseTargetStatusUpdateEvent>(),
     Tell<UI_SCRAMBLE_PHASE_TARGETS_UPDATED>},
    {26, 26, On<TriggerRegisterEvFailedChallengeForBattleEvent>(), ReportFailedChallenge},
};
// Row 9 listens to the same event as row 27. With both on, the awards would be stored and
// announced twice for one battle. Row 28 is the replay command, whose handler PrepareBattleAwards
// also calls by itself.
constexpr int kTriggersOff[] = {28, 9};

}  // namespace

extern const Module kModule{
    .name = "ScrambleChallenge",
    .identity = "ff9874df-ec61-40a3-b29d-c2ad83c30719",
    .edition = Edition::kChallenge,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
};

}  // namespace sortie::scramble_challenge
