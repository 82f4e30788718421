/*
 * Hands an infantry attack on as a delayed message, and starts the shared assault in its older
 * edition, with one entry point for each kind.
 */
#include "battle/CompetitionSkillOne/dormant/older_infantry.h"

#include "battle/CompetitionSkillOne/infantry/assault.h"
#include "battle/shots/cues.h"
#include "protocol/params.h"

namespace sortie::competition_skill_one::dormant {

using namespace battle;
using namespace infantry;

void DispatchInfantryAttack() {
  const QueueScope queue("Competition34444");
  CloneAllMessageParam();
  const Millis start = StepDuration();
  // The time in the params and the delay of the cue are the same value and have to stay so.
  param::CompetitionTime.Set(start);
  shots::Cue(start, FX_INFANTRY_VARIANT_2);
}

void PlayGrenadiersOld() { PlayAssault(&kGrenadiers, Edition::kOlder); }
void PlayBatsOld() { PlayAssault(&kBats, Edition::kOlder); }
void PlayBirdsOld() { PlayAssault(&kBirds, Edition::kOlder); }
void PlayBugsOld() { PlayAssault(&kBugs, Edition::kOlder); }
void PlayRocketeersOld() { PlayAssault(&kRocketeers, Edition::kOlder); }

}  // namespace sortie::competition_skill_one::dormant
