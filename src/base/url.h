#pragma once

#include "host/types.h"

namespace sortie {

// Spaces become "+", and every other byte but letters, digits, "." and "-" becomes %XX.
std::string urlEncode(Text text);
// Undoes only the %XX escapes: a "+" stays a "+".
std::string urlDecode(Text text);

}  // namespace sortie
