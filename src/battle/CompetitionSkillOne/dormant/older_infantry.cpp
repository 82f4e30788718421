#include "battle/CompetitionSkillOne/dormant/older_infantry.h"

#include "battle/shots/cues.h"
#include "protocol/params.h"

namespace sortie::competition_skill_one::dormant {

using namespace battle;

void DispatchInfantryAttack() {
  const QueueScope queue("Competition34444");
  CloneAllMessageParam();
  const Millis start = StepDuration();
  param::CompetitionTime.Set(start);
  shots::Cue(start, FX_INFANTRY_VARIANT_2);
}

}  // namespace sortie::competition_skill_one::dormant
