/*
 * Looks up and takes apart the texts that modules show or receive. Client texts come from the
 * scenario and pass through FillIn, which puts the parameters in place of the numbered marks. The
 * other functions split, join and search strings and keep no state. Log lines go straight to the
 * timeline.
 */
#include "host/texts.h"

#include <algorithm>

#include "base/lists.h"
#include "base/text.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/text_map.h"
#include "headless/texts.h"
#include "headless/timeline.h"

namespace sortie::headless {

// Copies the pattern once from left to right. Inserted parameters are not searched again, so a
// parameter that itself contains "{2}" stays as it is.
std::string FillIn(Text pattern, const TextList& params) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The mark needs two more characters after the brace; a brace near the end, or one without its
    // partner, is copied as plain text.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
      text += getValue(params, pattern[i + 1] - '0');
      // Together with the loop's own step this skips all three characters of the mark.
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace sortie::headless

namespace sortie::host {
namespace {

using namespace headless;

struct Texts {
  TextMap<std::string> client_texts;
  std::string package_code;
};

const WorldSection kTexts("texts", [](Input texts) {
  for (Input text : texts.Members()) text.Read(Service<Texts>().client_texts[text.Key()]);
});

const WorldSection kPackage("package",
                            [](Input code) { code.Read(Service<Texts>().package_code); });

// In UTF-8 such bytes have the bits 10xxxxxx: 0xA9 & 0xC0 is 0x80, while the lead byte 0xC3 gives
// 0xC0.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// Keeps empty pieces: "a,,b" split at "," gives "a", "" and "b". An empty separator gives the
// whole text as one piece.
TextList Split(Text text, Text separator) {
  TextList pieces;
  for (std::size_t end; !separator.empty() && (end = text.find(separator)) != Text::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace

std::string GetClientShow(Text key, const TextList& params) {
  return FillIn(ValueOr(Service<Texts>().client_texts, key), params);
}

TextList SplitUtf8Character(Text text) {
  TextList characters;
  for (char byte : text) {
    // A stray continuation byte at the very start still opens a piece, as back() needs one to
    // exist.
    if (characters.empty() || !IsContinuationByte(byte)) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

std::string JoinSplitString(const TextList& pieces, Text separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string GetPackageSepcialCustomCode() { return Service<Texts>().package_code; }

// The result has one value per key, in the order of the keys, and "" where no item matches. If a
// key occurs twice, the first item wins.
TextList ParseKeyFromString(Text text, Text item_separator, Text value_separator,
                            const TextList& keys) {
  const TextList items = Split(text, item_separator);
  TextList values;
  for (const std::string& key : keys) {
    // With the separator included, the key "a" matches "a=1" but not "ab=1".
    const std::string lead = key + value_separator;
    const auto item = std::ranges::find_if(items, [&](Text it) { return it.starts_with(lead); });
    values.push_back(item == items.end() ? "" : item->substr(lead.size()));
  }
  return values;
}

void CommonLog(Text line) { Service<Timeline>().Add(Entry::Now(Entry::kLog, __func__, line)); }

}  // namespace sortie::host
