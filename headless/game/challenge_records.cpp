/*
 * Loads challenge records into the game table and answers the host's queries about them. A row
 * holds its own single battle, so queries about the record as a whole read the row directly, while
 * those that also take a sequence go through BattleOf, which answers other sequences with an empty
 * battle. The line-up queries share EachSlot and differ only in the value they take from a slot.
 */
#include "host/challenge_records.h"

#include "headless/game/reading.h"

namespace sortie::headless {

void ReadFrom(Input input, AbsorbedCapsule& capsule) {
  capsule = {input.At("card").Int(), input.Get<Id>("generation", 1)};
}

void ReadFrom(Input input, ChallengeRecordRow::Slot& slot) {
  // No key is given here, so the capsule's card and generation are read from the slot's own
  // object, next to level and trends.
  input.Read(slot.capsule);
  input.Read("level", slot.level);
  input.Read("trends", slot.trends);
}

void ReadFrom(Input input, ChallengeRecordRow& row) {
  input.Read("opponent", row.opponent);
  input.Read("time", row.time);
  input.Read("revenge", row.revenge);
  input.Read("avenged", row.avenged);
  input.Read("score", row.score);
  input.Read("line_up", row.line_up);
  input.Read("plunder", row.plunder);
}

namespace {

const WorldSection kChallengeRecords("challenge_records", ReadRows<&Game::challenge_records>);

using Slot = ChallengeRecordRow::Slot;

// A record holds one battle here.
const ChallengeRecordRow& BattleOf(ScrambleRecord record, Id sequence) {
  // Static because the function returns a reference, which must outlive the call. For sequence 2,
  // say, the caller sees a score of 0, an empty line-up and no plunder.
  static const ChallengeRecordRow kNone;
  return sequence == 1 ? TheGame().challenge_records[record] : kNone;
}

template <class Read>
auto EachSlot(ScrambleRecord record, Id sequence, Read read) {
  // Decaying the type matters for member pointers such as &Slot::level: invoking one gives a
  // reference, which a vector cannot hold.
  std::vector<std::decay_t<std::invoke_result_t<Read, const Slot&>>> values;
  for (const Slot& slot : BattleOf(record, sequence).line_up)
    values.push_back(std::invoke(read, slot));
  return values;
}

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

double GetScrambleChallengeRecordSquenceAssess(ScrambleRecord record, Id sequence) {
  return BattleOf(record, sequence).score;
}

ResourceList GetScrambleChallengeRecordSquenceLostResource(ScrambleRecord record, Id sequence) {
  return BattleOf(record, sequence).plunder;
}

std::vector<AbsorbedCapsule> GetScrambleChallengeRecordSquenceCapsule(ScrambleRecord record,
                                                                      Id sequence) {
  return EachSlot(record, sequence, &Slot::capsule);
}

IdList GetScrambleChallengeRecordSquenceCapsuleTypeList(ScrambleRecord record, Id sequence) {
  return EachSlot(record, sequence, [](const Slot& slot) { return slot.capsule.card; });
}

IdList GetScrambleChallengeRecordSquenceCapsuleLvList(ScrambleRecord record, Id sequence) {
  return EachSlot(record, sequence, &Slot::level);
}

IdList GetScrambleChallengeRecordSquenceCapsuleFacultyTrendList(ScrambleRecord record, Id sequence,
                                                                FacultyCategory category) {
  return EachSlot(record, sequence, [category](const Slot& slot) {
    // A category with no entry in the slot's trends answers kDefaultTrend.
    return Lookup(slot.trends, category, kDefaultTrend);
  });
}

}  // namespace sortie::host
