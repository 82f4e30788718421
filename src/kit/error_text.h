#pragma once

#include "host/errors.h"

namespace sortie {

// The client text for the failure being reported, under `key_prefix` and the error code; the code
// itself when there is no such text.
std::string LastErrorText(Text key_prefix = "");

}  // namespace sortie
