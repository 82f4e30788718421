#include "host/skills.h"

#include "headless/game/game.h"

namespace sortie::host {

using namespace headless;

std::string GetSkillNickname(Skill skill) { return TheGame().skills[skill].nickname; }
std::string GetSkillIcon(Skill skill) { return TheGame().skills[skill].icon; }
std::string GetSkillDescription(Skill skill, Id field) { return TheGame().skills[skill].description.At(field); }
bool GetSkillHasCompetitionTag(Skill skill, Tag tag) { return Contains(TheGame().skills[skill].competition_tags, tag); }
IdList GetSkillTags(Skill skill, const IdList&) { return TheGame().skills[skill].tags; }

ResourceList GetSkillConsume(Skill skill, Id phase, ResourceKind kind, bool unmet_only) {
  constexpr Id kPayingPhase = 2;
  return phase == kPayingPhase ? Select(TheGame().skills[skill].costs, kind, unmet_only) : ResourceList{};
}

IdList GetFacultySkillList(Faculty faculty, Id level) { return TheGame().faculties[faculty].skills.At(level); }
std::string GetSkillFacultyName(Faculty faculty) { return TheGame().faculties[faculty].name; }

IdList GetCompetitionSkillMatchFacultyID(Skill skill) {
  return TheGame().faculties.Where([skill](const FacultyRow& row) { return Contains(row.skills.All(), skill); });
}

Id GetStatusType(Status status) { return TheGame().statuses[status].type; }
std::string GetStatusName(Status status) { return TheGame().statuses[status].name; }
std::string GetStatusIcon(Status status) { return TheGame().statuses[status].icon; }
bool GetStatusModelIsHasParam(Status status, Id param) { return TheGame().statuses[status].params.contains(param); }
Box GetStatusModelParam(Status status, Id param) { return Lookup(TheGame().statuses[status].params, param); }

IdList GetFieldTypeArrangedStyles(FieldType field) { return TheGame().fields[field].styles; }
IdList GetFieldTypeCarryingSkillList(FieldType field) { return TheGame().fields[field].skills; }

}  // namespace sortie::host
