#pragma once

#include "host/types.h"

namespace sortie::card {

// The tags by which the host answers a commit, besides kWorkFormationTag and kGeneralWorkTag.
inline constexpr Tag kAttackFormationTag = 3101;

// The formation type that the host's screens are editing, as a list of one or of none.
IdList EditedFormation();

}  // namespace sortie::card
