// What lies ahead in the record. Every stretch but the next action starts at the current entry.
#pragma once

#include <optional>

#include "battle/record.h"

namespace sortie::competition {

battle::Stretch RestOfRecord();
// Each is nothing when the entry that would bound it is missing.
std::optional<battle::Stretch> RestOfAction();
std::optional<battle::Stretch> NextAction();
std::optional<battle::Stretch> RestOfTurn();

// Whether somebody dies in the rest of the action. The last turn has no bound and finds nobody.
bool DeathAhead();

}  // namespace sortie::competition
