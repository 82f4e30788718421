/*
 * Escapes and unescapes a text one byte at a time, so a multi-byte character becomes several %XX
 * groups, and malformed escapes pass through as they are.
 */
#include "base/url.h"

#include <charconv>

namespace sortie {
namespace {

bool NeedsNoEscape(char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= '0' && byte <= '9') || byte == '.' || byte == '-';
}

}  // namespace

std::string urlEncode(Text text) {
  constexpr Text kHexDigits = "0123456789ABCDEF";
  std::string encoded;
  for (char byte : text) {
    // A byte above 127 may be a negative char, which would give a negative index into the digits.
    // For "&", 38 / 16 is 2 and 38 % 16 is 6, which gives "%26".
    const auto value = static_cast<unsigned char>(byte);
    if (NeedsNoEscape(byte)) {
      encoded += byte;
    } else if (byte == ' ') {
      encoded += '+';
    } else {
      encoded += {'%', kHexDigits[value / 16], kHexDigits[value % 16]};
    }
  }
  return encoded;
}

std::string urlDecode(Text text) {
  std::string decoded;
  while (!text.empty()) {
    unsigned char value = 0;
    // Both characters must be hex digits, or from_chars stops before the end. A failed escape
    // yields just its "%", and reading goes on at the next byte, so "%%41" becomes "%A".
    const bool escape =
        text.size() >= 3 && text.front() == '%' &&
        std::from_chars(text.data() + 1, text.data() + 3, value, 16).ptr == text.data() + 3;
    decoded += escape ? static_cast<char>(value) : text.front();
    text.remove_prefix(escape ? 3 : 1);
  }
  return decoded;
}

}  // namespace sortie
