#include "base/characters.h"

#include <algorithm>

namespace sortie {
namespace {

// The first and last character of each run, as their three bytes read as one number.
constexpr std::pair<double, double> kCjkRanges[] = {
    {0xE2BA80, 0xE2BF9F},  // Radicals.
    {0xE2BFB0, 0xE383BF},  // Symbols, punctuation and kana.
    {0xE38480, 0xE386BF},  // Bopomofo, jamo and kanbun.
    {0xE38780, 0xE4B7BF},  // Strokes, enclosed letters, extension A and hexagrams.
    {0xE4B880, 0xE9BEBF},  // Unified ideographs.
    {0xEAB080, 0xED9EAF},  // Hangul syllables.
    {0xEFA480, 0xEFABBF},  // Compatibility ideographs.
    {0xEFB8B0, 0xEFB98F},  // Compatibility forms.
};

std::size_t Width(unsigned char lead) {
  if (lead < 192 || lead > 247) return 1;
  return lead < 224 ? 2 : lead < 240 ? 3 : 4;
}

}  // namespace

std::pair<TextList, Id> stringToChars(Text text) {
  TextList characters;
  for (std::size_t at = 0; at < text.size(); at += characters.back().size()) {
    characters.emplace_back(text.substr(at, Width(text[at])));
  }
  return {characters, std::ssize(text)};
}

bool isCJKCode(Text character) {
  double code = 0;
  for (unsigned char byte : character) code = code * 256 + byte;
  return std::ranges::any_of(kCjkRanges, [code](const auto& range) {
    return code >= range.first && code <= range.second;
  });
}

std::string FilterStringByCN(Text text) {
  std::string kept;
  for (const std::string& character : stringToChars(text).first) {
    if (isCJKCode(character)) kept += character;
  }
  return kept;
}

}  // namespace sortie
