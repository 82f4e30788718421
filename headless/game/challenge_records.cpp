#include "host/challenge_records.h"

#include "headless/game/reading.h"

namespace sortie::headless {

void ReadFrom(Input input, AbsorbedCapsule& capsule) {
  capsule = {input.At("card").Int(), input.Get<Id>("generation", 1)};
}

void ReadFrom(Input input, ChallengeRecordRow& row) {
  input.Read("opponent", row.opponent);
  input.Read("time", row.time);
  input.Read("revenge", row.revenge);
  input.Read("avenged", row.avenged);
  input.Read("score", row.score);
  input.Read("line_up", row.line_up);
}

namespace {

const WorldSection kChallengeRecords("challenge_records", ReadRows<&Game::challenge_records>);

}  // namespace

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

IdList GetScrambleChallengeRecord() { return TheGame().challenge_records.All(); }
Id GetScrambleChallengeRecordPlayerID(ScrambleRecord record) {
  return TheGame().challenge_records[record].opponent;
}
Seconds GetScrambleChallengeRecordTime(ScrambleRecord record) {
  return TheGame().challenge_records[record].time;
}
bool GetScrambleChallengeRecordRevenge(ScrambleRecord record) {
  return TheGame().challenge_records[record].revenge;
}
bool GetScrambleChallengeRecordRevenged(ScrambleRecord record) {
  return TheGame().challenge_records[record].avenged;
}

// A record holds one battle here.
double GetScrambleChallengeRecordSquenceAssess(ScrambleRecord record, Id sequence) {
  return sequence == 1 ? TheGame().challenge_records[record].score : 0;
}

std::vector<AbsorbedCapsule> GetScrambleChallengeRecordSquenceCapsule(ScrambleRecord record,
                                                                      Id sequence) {
  return sequence == 1 ? TheGame().challenge_records[record].line_up
                       : std::vector<AbsorbedCapsule>{};
}

}  // namespace sortie::host
