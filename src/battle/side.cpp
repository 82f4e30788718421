/*
 * Narrows the host's full unit list to one side by erasing from it in place.
 */
#include "battle/side.h"

namespace sortie::battle {

IdList UnitsOf(Side side) {
  IdList units = CompetitionAllHandle();
  std::erase_if(units, [side](Unit unit) {
    return GetCompetitionRoleParam(unit, kRoleSide) != side.Pick(0, 1);
  });
  return units;
}

}  // namespace sortie::battle
