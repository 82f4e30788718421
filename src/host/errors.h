#pragma once

#include "host/types.h"

namespace sortie::host {

// The error code of the failure being reported.
std::string GetLastErrorString();

}  // namespace sortie::host
