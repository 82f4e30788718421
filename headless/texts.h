#pragma once

#include "host/types.h"

namespace sortie::headless {

// "{1}" to "{9}" stand for the parameters.
std::string FillIn(Text pattern, const TextList& params);

}  // namespace sortie::headless
