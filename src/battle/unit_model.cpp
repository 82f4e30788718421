/*
 * Derives a unit's look from its battle state: the appearance id and held faculties select the
 * model, and the MP left sets the number of footmen. Results are computed afresh at each call, so
 * they follow the state of that moment.
 */
#include "battle/unit_model.h"

#include <cmath>

#include "base/serial_params.h"
#include "battle/unit_base.h"
#include "host/battle.h"
#include "host/models.h"
#include "protocol/invoke_ids.h"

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

bool IsAircraft(Unit unit) { return GetCompetitionRoleAttribute(unit, attribute::kAircraft) > 0; }

Id FootmanFigures(Unit unit) {
  // A maximum of 0 yields 0 percent instead of a division by zero. With 50 of 60 MP the result is
  // 83.3, and 83 is passed on.
  const double percent = PercentOfMaximum(GetCompetitionRoleAttribute(unit, attribute::kMp),
                                          GetCompetitionRoleAttribute(unit, attribute::kMaxMp));
  return Ask(INVOKE_FOOTMAN_COUNT_BY_TWENTY, std::floor(percent)).Int();
}

}  // namespace sortie::battle
