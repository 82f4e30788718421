// The ranked challenge. Its commands are answered like the city's; the host's own screens take the
// loaded data from the host.
#pragma once

#include "host/challenge_records.h"

namespace sortie::host {

// Answers with MatchScrambleTargetSucceed or MatchScrambleTargetFailed.
void MatchScrambleTarget();
void DiscardScrambleTarget();
void UpdateEnemyFormationReq();
// Fight the matched opponent, or the attacker of a record. Both lead to StartPrepareBattle and
// PrepareBattleEnd, or to FailedChallengeForBattle.
void ScramblePhaseChallenge();
void RevengeFromScrambleRecord(ScrambleRecord record);

void LoadScrambleHistoryRecord();
// The replay code of one of a record's battles, counted from 1.
Id GetScrambleChallengeRecordSquenceReplayCode(ScrambleRecord record, Id sequence);

void LoadFundRankingList(Fund ranked_by, Id first_rank, Id last_rank);
void LoadPlayerCapsuleList(Id player);
// `kind` comes back as the selecting argument of LoadPlayerSocialBrief.
void LoadPlayerSocialBriefList(const IdList& players, Id kind);

// The name of a player whom a record names.
std::string GetQueriedPlayerName(Id player);
// The money that the next challenge costs, where no produce rule prices it.
double GetScrambleChallengeCost();

}  // namespace sortie::host
