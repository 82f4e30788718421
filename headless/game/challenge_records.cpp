#include "host/challenge_records.h"

#include "headless/game/game.h"

namespace sortie::host {

using namespace headless;

IdList GetScrambleChallengeRecord() { return TheGame().challenge_records.All(); }
Id GetScrambleChallengeRecordPlayerID(ScrambleRecord record) { return TheGame().challenge_records[record].opponent; }
Seconds GetScrambleChallengeRecordTime(ScrambleRecord record) { return TheGame().challenge_records[record].time; }
bool GetScrambleChallengeRecordRevenge(ScrambleRecord record) { return TheGame().challenge_records[record].revenge; }
bool GetScrambleChallengeRecordRevenged(ScrambleRecord record) { return TheGame().challenge_records[record].avenged; }

// A record holds one battle here.
double GetScrambleChallengeRecordSquenceAssess(ScrambleRecord record, Id sequence) {
  return sequence == 1 ? TheGame().challenge_records[record].score : 0;
}

std::vector<AbsorbedCapsule> GetScrambleChallengeRecordSquenceCapsule(ScrambleRecord record, Id sequence) {
  return sequence == 1 ? TheGame().challenge_records[record].line_up : std::vector<AbsorbedCapsule>{};
}

}  // namespace sortie::host
