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

}  // namespace sortie::host
