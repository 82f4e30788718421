#include "battle/unit_model.h"

#include "host/battle.h"
#include "host/models.h"

namespace sortie::battle {

IdList HeldFaculties(Unit unit) {
  IdList faculties = GetCompetitionUnitVisibleSkillFaculties(unit);
  std::erase_if(faculties, [unit](Faculty faculty) {
    return GetCompetitionUnitVisibleSkillFacultyLevel(unit, faculty) <= 0;
  });
  return faculties;
}

Model WornModel(Unit unit) {
  return GetModelIDFromDetailedAppearance(GetCompetitionUnitAppearanceId(unit),
                                          HeldFaculties(unit));
}

Model BaseModel(Unit unit) {
  return GetModelIDFromDetailedAppearance(GetCompetitionUnitAppearanceId(unit));
}

bool IsAircraft(Unit unit) { return GetCompetitionRoleAttribute(unit, "AIRCRAFT") > 0; }

}  // namespace sortie::battle
