// The openers of the air fight and the paratroop drop, which show the caster's banner themselves.
// Their times count from their own start, not from the hit moment so far.
#pragma once

#include <optional>

#include "host/types.h"

namespace sortie::battle::support {

// From the hit moment to the damage numbers.
inline constexpr Millis kDamageWait = 2000;

// Routes the action's damage and misses to the air fight's handlers. Returns when the banner is
// gone, and nothing for a further target of an area attack.
std::optional<Millis> OpenWithBanner(Model (*model_of)(Unit));

// The whole opener of a drop whose hits land `length` after the banner.
void OpenDrop(Millis length);

}  // namespace sortie::battle::support
