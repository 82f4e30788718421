// How a unit of the battle looks. HeadSquare (kit/styles.h) gives a model's head picture.
#pragma once

#include "host/types.h"

namespace sortie::battle {

// The unit's visible faculties of a level above 0, in the host's order.
IdList HeldFaculties(Unit unit);
// The model that those faculties dress the unit in, and the one without any.
Model WornModel(Unit unit);
Model BaseModel(Unit unit);

bool IsAircraft(Unit unit);
// How many footmen the unit shows: one for each fifth of its strength that is not yet lost.
Id FootmanFigures(Unit unit);

}  // namespace sortie::battle
