// The name of the equipment that a skill comes from, as the weapon panel and the cut-ins show it.
#pragma once

#include <optional>

#include "base/lists.h"
#include "base/text.h"
#include "host/skills.h"

namespace sortie::battle {

// Nothing for a skill without a faculty, and "" where the faculty's name has no third field.
inline std::optional<std::string> FacultyName(Skill skill) {
  const IdList faculties = GetCompetitionSkillMatchFacultyID(skill);
  if (faculties.empty()) return std::nullopt;
  return getValue(StringToken(GetSkillFacultyName(faculties.front()), "|"), 3);
}

}  // namespace sortie::battle
