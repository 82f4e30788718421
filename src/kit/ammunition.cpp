/*
 * Follows a card's shell trains to their trends, from each trend to its talent, and from the
 * talent to its skills at the given level, collecting the funds those skills consume.
 */
#include "kit/ammunition.h"

#include "host/skills.h"

namespace sortie {

IdList Ammunition(Card card, Id generation, Id level) {
  IdList funds;
  for (const Train train : GetCapsuleTrainForTrend(card, generation, kShellCategory)) {
    for (const Id trend : GetTrendRangeFromTrain(train, kShellCategory)) {
      const Faculty talent = GetCardGenerateTalentIDEx(card, generation, kShellCategory, trend);
      for (const Skill skill : GetFacultySkillList(talent, level)) {
        const ResourceList costs = GetSkillConsume(skill, 2, kFundKind, kMetOrNot);
        // Only the first fund cost of a skill is taken, and a skill without one adds nothing.
        if (!costs.empty()) funds.push_back(GetFundFromResourceStruct(costs.front()));
      }
    }
  }
  return funds;
}

}  // namespace sortie
