// The player's past ranked challenges. Each has its battles as sequences numbered from 1.
#pragma once

#include "host/cards.h"

namespace sortie::host {

using ScrambleRecord = Id;

IdList GetScrambleChallengeRecord();
// The opponent.
Id GetScrambleChallengeRecordPlayerID(ScrambleRecord record);
Seconds GetScrambleChallengeRecordTime(ScrambleRecord record);
// Whether it is itself a revenge battle, and whether it has been avenged.
bool GetScrambleChallengeRecordRevenge(ScrambleRecord record);
bool GetScrambleChallengeRecordRevenged(ScrambleRecord record);
// 0 to 100.
double GetScrambleChallengeRecordSquenceAssess(ScrambleRecord record, Id sequence);
// The player's line-up, in slot order.
std::vector<AbsorbedCapsule> GetScrambleChallengeRecordSquenceCapsule(ScrambleRecord record,
                                                                      Id sequence);
// The same line-up: its cards, their levels, and their trends in one category.
IdList GetScrambleChallengeRecordSquenceCapsuleTypeList(ScrambleRecord record, Id sequence);
IdList GetScrambleChallengeRecordSquenceCapsuleLvList(ScrambleRecord record, Id sequence);
IdList GetScrambleChallengeRecordSquenceCapsuleFacultyTrendList(ScrambleRecord record, Id sequence,
                                                                FacultyCategory category);
// The funds that were plundered.
ResourceList GetScrambleChallengeRecordSquenceLostResource(ScrambleRecord record, Id sequence);

}  // namespace sortie::host
