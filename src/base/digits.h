// Other ways than IntToString to write a number.
#pragma once

#include <optional>

#include "host/types.h"

namespace sortie {

inline constexpr Text kDigits = "0123456789";

// Padded with leading zeros; a minus sign counts in the width.
std::string IntToFormatString(Id number, Id width);
// In the base that has these digits. "" for a number below 1, or with fewer than two digits.
std::string numberToStrList(Id number, Text digits);
// One element a character of the number's text, empty for a sign, a point or an exponent letter.
std::vector<std::optional<int>> get_number_list(double number);

}  // namespace sortie
