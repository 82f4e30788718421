// Cutting UTF-8 texts into characters, and picking out those of the East Asian scripts.
#pragma once

#include <utility>

#include "host/types.h"

namespace sortie {

// The characters, cut by their lead bytes alone, and the text's length in bytes.
std::pair<TextList, Id> stringToChars(Text text);
bool isCJKCode(Text character);
std::string FilterStringByCN(Text text);

}  // namespace sortie
