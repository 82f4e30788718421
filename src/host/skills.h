// Skills, the faculties that grant them, statuses and field types.
#pragma once

#include "host/resources.h"

namespace sortie::host {

using FieldType = Id;

// Status types; 0 is a status that is not shown.
inline constexpr Id kBuffStatus = 1;
inline constexpr Id kDebuffStatus = 2;

std::string GetSkillNickname(Skill skill);
std::string GetSkillIcon(Skill skill);
std::string GetSkillDescription(Skill skill, Id field);
bool GetSkillHasCompetitionTag(Skill skill, Tag tag);
// Unlike the other tag queries it answers all the skill's tags, whatever is asked for.
IdList GetSkillTags(Skill skill, const IdList& asked);
// The fund of the first entry of phase 2 is the skill's ammunition.
ResourceList GetSkillConsume(Skill skill, Id phase, ResourceKind kind, bool unmet_only);

IdList GetFacultySkillList(Faculty faculty, Id level);
// The faculties that grant the skill.
IdList GetCompetitionSkillMatchFacultyID(Skill skill);
// Fields joined by "|".
std::string GetSkillFacultyName(Faculty faculty);

Id GetStatusType(Status status);
std::string GetStatusName(Status status);
// "" when it has none.
std::string GetStatusIcon(Status status);
bool GetStatusModelIsHasParam(Status status, Id param);
Box GetStatusModelParam(Status status, Id param);

IdList GetFieldTypeArrangedStyles(FieldType field);
IdList GetFieldTypeCarryingSkillList(FieldType field);

}  // namespace sortie::host
