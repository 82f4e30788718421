#pragma once

#include <optional>

#include "host/types.h"

namespace sortie {

// The number that "return <arithmetic>" comes to; nothing for any other text. Runs no code.
std::optional<double> evaluate_value(Text text);

}  // namespace sortie
