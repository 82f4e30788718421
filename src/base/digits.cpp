/*
 * Writes whole numbers padded or in a chosen base, and splits a number's text into digits.
 */
#include "base/digits.h"

#include <algorithm>
#include <stdexcept>

#include "base/lists.h"
#include "base/text.h"

namespace sortie {

std::string IntToFormatString(Id number, Id width) {
  // A width below the text's own length, even a negative one, adds nothing.
  constexpr Id kWidest = 1 << 20;
  if (width > kWidest) throw std::length_error("the width is too large");
  std::string text = std::to_string(number);
  const Id length = std::ssize(text);
  // The zeros go in behind the sign: -7 at width 4 becomes -007.
  text.insert(number < 0 ? 1 : 0, std::max(width, length) - length, '0');
  return text;
}

std::string numberToStrList(Id number, Text digits) {
  const Id base = std::ssize(digits);
  std::string text;
  // Remainders come lowest digit first, hence the insertion at the front. In base 1 the division
  // would never shrink the number.
  for (; base >= 2 && number > 0; number /= base) text.insert(text.begin(), digits[number % base]);
  return text;
}

std::vector<std::optional<int>> get_number_list(double number) {
  std::vector<std::optional<int>> digits;
  for (char character : IntToString(number)) {
    digits.push_back(Contains(kDigits, character) ? std::optional(character - '0') : std::nullopt);
  }
  return digits;
}

}  // namespace sortie
