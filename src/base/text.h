// Texts are byte strings; case means the ASCII letters only.
#pragma once

#include <optional>
#include <type_traits>

#include "host/types.h"

namespace sortie {

// Whole numbers below 10^14 as plain digits, any other with at most 14 significant digits.
std::string IntToString(double number);
// The number that a text holds, fraction included; nothing when it holds none.
std::optional<double> StringToInt(Text text);

std::string StringAppend(Text first, Text second);
inline std::string operator+(Text first, Text second) { return StringAppend(first, second); }

// Joins texts and numbers: Concat(row, "_Star", 3).
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string joined;
  const auto append = [&joined]<class Piece>(const Piece& piece) {
    if constexpr (std::is_arithmetic_v<Piece> || std::is_enum_v<Piece>) {
      joined += IntToString(static_cast<double>(piece));
    } else {
      joined += Text(piece);
    }
  };
  (append(pieces), ...);
  return joined;
}

// The pieces between the separators, empty ones included. In the separator "." stands for any
// byte, and "%" takes the punctuation character after it literally.
TextList StringToken(Text text, Text separator);

bool stringICompare(Text first, Text second);

}  // namespace sortie
