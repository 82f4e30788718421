/*
 * Holds the texts, costs and tags of skills along with the faculties, statuses and fields that
 * refer to them. Each world section fills its table through ReadRows and the ReadFrom for its row
 * type. The host functions are lookups in those tables, and an unknown id gives the defaults of a
 * blank row. Costs pass through Select, and inline styles of a field pass through ReadStyle into
 * the styles table.
 */
#include "host/skills.h"

#include "headless/game/reading.h"

namespace sortie::headless {

void ReadFrom(Input input, SkillRow& row) {
  input.Read("nickname", row.nickname);
  input.Read("icon", row.icon);
  input.Read("description", row.description);
  input.Read("competition_tags", row.competition_tags);
  input.Read("costs", row.costs);
}

void ReadFrom(Input input, FacultyRow& row) {
  input.Read("name", row.name);
  input.Read("description", row.description);
  input.Read("skills", row.skills);
  input.Read("properties", row.properties);
}

void ReadFrom(Input input, StatusRow& row) {
  input.Read("type", row.type);
  input.Read("name", row.name);
  input.Read("icon", row.icon);
  input.Read("params", row.params);
}

void ReadFrom(Input input, FieldRow& row) {
  input.Read("styles", row.styles);
  input.Read("skills", row.skills);
  // Stays 0 when the row has no "style", and then the list from "styles" is left alone. A style
  // that is given replaces the whole list.
  Style style = 0;
  ReadStyle(input, "style", style);
  if (style != 0) row.styles = {style};
}

namespace {

const WorldSection kSkills("skills", ReadRows<&Game::skills>);
const WorldSection kFaculties("faculties", ReadRows<&Game::faculties>);
const WorldSection kStatuses("statuses", ReadRows<&Game::statuses>);
const WorldSection kFields("fields", ReadRows<&Game::fields>);

}  // namespace

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

std::string GetSkillNickname(Skill skill) { return TheGame().skills[skill].nickname; }
std::string GetSkillIcon(Skill skill) { return TheGame().skills[skill].icon; }
std::string GetSkillDescription(Skill skill, Id field) {
  // Gives the text for this field if the skill has one, or else the common text.
  return TheGame().skills[skill].description.At(field);
}
bool GetSkillHasCompetitionTag(Skill skill, Tag tag) {
  return Contains(TheGame().skills[skill].competition_tags, tag);
}
IdList GetSkillTags(Skill skill, const IdList&) { return TheGame().skills[skill].tags; }

ResourceList GetSkillConsume(Skill skill, Id phase, ResourceKind kind, bool unmet_only) {
  constexpr Id kPayingPhase = 2;
  // Costs are reported for phase 2 alone; phases 1 and 3, for instance, get an empty list even
  // when the skill has costs.
  return phase == kPayingPhase ? Select(TheGame().skills[skill].costs, kind, unmet_only)
                               : ResourceList{};
}

IdList GetFacultySkillList(Faculty faculty, Id level) {
  // A skill is listed while the level lies within its span, both ends included: from 2 until 4
  // covers level 4 but not 5.
  return TheGame().faculties[faculty].skills.At(level);
}
std::string GetSkillFacultyName(Faculty faculty) { return TheGame().faculties[faculty].name; }

IdList GetCompetitionSkillMatchFacultyID(Skill skill) {
  return TheGame().faculties.Where(
      [skill](const FacultyRow& row) { return Contains(row.skills.All(), skill); });
}

Id GetStatusType(Status status) { return TheGame().statuses[status].type; }
std::string GetStatusName(Status status) { return TheGame().statuses[status].name; }
std::string GetStatusIcon(Status status) { return TheGame().statuses[status].icon; }
bool GetStatusModelIsHasParam(Status status, Id param) {
  return TheGame().statuses[status].params.contains(param);
}
Box GetStatusModelParam(Status status, Id param) {
  // A missing param gives a default Box, which a stored one may equal; GetStatusModelIsHasParam
  // tells the two apart.
  return Lookup(TheGame().statuses[status].params, param);
}

IdList GetFieldTypeArrangedStyles(FieldType field) { return TheGame().fields[field].styles; }
IdList GetFieldTypeCarryingSkillList(FieldType field) { return TheGame().fields[field].skills; }

}  // namespace sortie::host
