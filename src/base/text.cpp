/*
 * Converts between numbers and texts, and joins, splits and compares byte strings without regard
 * to locale in its letter case. Splitting first turns the separator into a list of wanted bytes
 * and then searches for that list from left to right. Text that is no number gives no value
 * instead of an error.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace sortie {
namespace {

constexpr Text kWhiteSpace = " \t\n\v\f\r";

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; }

// One entry a byte of a match; an empty entry matches any byte.
using Pattern = std::vector<std::optional<char>>;

Pattern ReadPattern(Text separator) {
  Pattern pattern;
  for (std::size_t i = 0; i < separator.size(); ++i) {
    // A "%" is an escape only before punctuation: "%." wants a real dot, while "%a" and a "%" at
    // the end stay literal. The cast matters because ispunct is undefined for negative values.
    if (separator[i] == '%' && i + 1 < separator.size() &&
        std::ispunct(static_cast<unsigned char>(separator[i + 1]))) {
      pattern.emplace_back(separator[++i]);
    } else if (separator[i] == '.') {
      pattern.emplace_back();
    } else {
      pattern.emplace_back(separator[i]);
    }
  }
  return pattern;
}

}  // namespace

std::string IntToString(double number) {
  // The bound keeps the cast to a whole number in range. So 3.0 gives "3" and 2.5 goes on to give
  // "2.5", while 1e14 fails the test and gives "1e+14".
  if (std::abs(number) < 1e14 && number == std::trunc(number)) {
    return std::to_string(static_cast<Id>(number));
  }
  char digits[32];
  const auto written =
      std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::general, 14);
  return {digits, written.ptr};
}

std::optional<double> StringToInt(Text text) {
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves the
  // text empty for the digit test to refuse.
  text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // from_chars alone would also take a second sign, "inf" and "nan".
  if (text.find_first_of("0123456789.") != 0) return std::nullopt;

  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12abc" and "0x10" stop early and give nothing.
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // On a range error from_chars leaves the number untouched, so strtod supplies the limit:
    // "1e999" becomes infinity and "1e-999" becomes 0.
    number = std::strtod(std::string(text).c_str(), nullptr);
  }
  return negative ? -number : number;
}

std::string StringAppend(Text first, Text second) {
  std::string joined;
  joined.reserve(first.size() + second.size());
  joined.append(first).append(second);
  return joined;
}

TextList StringToken(Text text, Text separator) {
  const Pattern pattern = ReadPattern(separator);
  const auto fits = [](char byte, std::optional<char> wanted) {
    return !wanted || byte == *wanted;
  };
  TextList pieces;
  auto start = text.begin();
  // An empty pattern would match at every place without moving on, so an empty separator skips the
  // loop and gives the whole text as one piece.
  while (!pattern.empty()) {
    const auto match = std::search(start, text.end(), pattern.begin(), pattern.end(), fits);
    if (match == text.end()) break;
    pieces.emplace_back(start, match);
    start = match + std::ssize(pattern);
  }
  // The rest is added even when empty, so "a,b," split at "," gives "a", "b" and "", and an empty
  // text gives one empty piece.
  pieces.emplace_back(start, text.end());
  return pieces;
}

bool stringICompare(Text first, Text second) {
  return std::ranges::equal(first, second, {}, Lower, Lower);
}

}  // namespace sortie
