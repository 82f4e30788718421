#pragma once

namespace sortie::scramble_challenge {

// The ranked challenge.
void ReportFailedMatch();
void ReportFailedChallenge();
void LoadRecordReplay();
void LoadLastChallenge();
void ReportFailedReplay();
void LoadRanking();
void LoadPlayerCards();
void LoadSocialBriefs();

// Every battle, ranked or not.
void PrepareBattleAwards();

namespace dormant {
void PrepareBattleAwards();
}

}  // namespace sortie::scramble_challenge
