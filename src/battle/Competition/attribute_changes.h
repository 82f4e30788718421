// The steps of an attribute change that the live handlers share with their older twins.
#pragma once

namespace sortie::competition {

// Without `names_source`, `source_role` stays as the last shot left it.
void ShowSkillDecrease(bool names_source);
void ShowSkillIncrease();

}  // namespace sortie::competition
