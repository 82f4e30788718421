/*
 * Reads a JSON text in three passes. MarkKeys rewrites the keys, RemoveBrackets cuts out the
 * arrays, and Reader parses what is left by recursive descent, expecting key=value members. An
 * array as a member's value therefore leaves a gap where Reader wants a value. Malformed, thrown
 * at any depth, turns into an empty result in json, on which the other functions build.
 */
#include "base/json.h"

#include <charconv>

#include "base/scanner.h"

namespace sortie {
namespace {

constexpr Text kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_0123456789";

// The length of the string that `text` starts with, quotes included; all of it if it never closes.
std::size_t StringLength(Text text) {
  // Starts behind the opening quote. A backslash skips the character after it, so an escaped quote
  // does not end the string: "a\"b" has length 6.
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') return i + 1;
    if (text[i] == '\\') ++i;
  }
  return text.size();
}

// Turns each "key": into key=.
std::string MarkKeys(Text text) {
  std::string marked;
  while (!text.empty()) {
    const Text token = text.substr(0, text.front() == '"' ? StringLength(text) : 1);
    text.remove_prefix(token.size());
    // Only a string directly followed by a colon is a key: {"a":"b"} becomes {a="b"}. The key's
    // characters are copied with their escapes unread.
    if (token.front() == '"' && text.starts_with(':')) {
      marked.append(token.substr(1, token.size() - 2)).append("=");
      text.remove_prefix(1);
    } else {
      marked += token;
    }
  }
  return marked;
}

// Deletes each bracketed stretch outside the strings. A bracket without its match stays.
std::string RemoveBrackets(Text text) {
  std::string kept;
  std::vector<std::size_t> openings;
  while (!text.empty()) {
    const Text token = text.substr(0, text.front() == '"' ? StringLength(text) : 1);
    text.remove_prefix(token.size());
    if (token == "]" && !openings.empty()) {
      // Cuts back to where the matching [ was written, taking everything since with it. In [1[2]3]
      // the inner pair goes first, then the rest.
      kept.resize(openings.back());
      openings.pop_back();
    } else {
      if (token == "[") openings.push_back(kept.size());
      kept += token;
    }
  }
  return kept;
}

// Fills the trailing bytes from the last to the first, six bits each, and leaves the top bits for
// the lead byte: 0x20AC gives E2 82 AC.
std::string Utf8(char32_t code) {
  if (code < 0x80) return {static_cast<char>(code)};
  const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  std::string bytes(trailing + 1, '\0');
  for (int i = trailing; i > 0; --i, code >>= 6) bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
  // The shift makes the lead byte's marker, of which the cast keeps the low eight bits: C0, E0 or
  // F0 for one, two or three trailing bytes.
  bytes[0] = static_cast<char>((0xFF80 >> trailing) | code);
  return bytes;
}

class Reader : Scanner {
 public:
  explicit Reader(Text text) : Scanner(text, " \t\n\r") {}

  Value ReadAll() {
    const Value value = ReadValue();
    ExpectEnd();
    return value;
  }

 private:
  Value ReadValue() {
    if (Take("{")) return Nested([this] { return ReadObject(); });
    if (Take("\"")) return ReadString();
    if (Take("true")) return true;
    if (Take("false")) return false;
    if (Take("null")) return {};
    return Take("-") ? -TakeNumeral() : TakeNumeral();
  }

  Table ReadObject() {
    Table members;
    if (Take("}")) return members;
    // After a comma another name must follow, so {"a":1,} is refused.
    do {
      const Text name = ReadName();
      Expect("=");
      members.Store(name, ReadValue());
    } while (Take(","));
    Expect("}");
    return members;
  }

  Text ReadName() {
    SkipBlanks();
    const Text name = TakeRun(kNameLetters);
    // The first character that is no digit must stand at 0, which refuses both an empty name and
    // one that starts with a digit.
    Require(name.find_first_not_of(kDigits) == 0 && name != "true" && name != "false");
    return name;
  }

  std::string ReadString() {
    std::string text;
    while (!TakeHere("\"")) {
      const Text byte = TakeBytes(1);
      // A line break inside a string must be written as an escape.
      Require(byte != "\n" && byte != "\r");
      text += byte == "\\" ? ReadEscape() : byte;
    }
    return text;
  }

  std::string ReadEscape() {
    if (TakeHere("u")) return Utf8(ReadCodePoint());
    // The two lists run in parallel: the escape letter's place in the first is the place of its
    // character in the second.
    const std::size_t escape = Text("\"\\/bfnrt").find(TakeBytes(1));
    Require(escape != Text::npos);
    return {"\"\\/\b\f\n\r\t"[escape]};
  }

  // A character beyond U+FFFF is written as two escapes; half of such a pair is no character.
  char32_t ReadCodePoint() {
    const unsigned first = ReadCodeUnit();
    if (first < 0xD800 || first > 0xDFFF) return first;
    Require(first < 0xDC00 && TakeHere("\\u"));
    const unsigned second = ReadCodeUnit();
    Require(second >= 0xDC00 && second <= 0xDFFF);
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
  }

  unsigned ReadCodeUnit() {
    const Text digits = TakeBytes(4);
    unsigned unit = 0;
    // The conversion stops at the first character that is no hex digit, so its end pointer shows
    // whether all four were read.
    Require(std::from_chars(digits.data(), digits.data() + 4, unit, 16).ptr == digits.data() + 4);
    return unit;
  }
};

Table Members(Text text) {
  // A text that reads as a number, string or boolean has no members and counts as an empty table.
  const Value value = json2table(text);
  return value.As<Table>() ? *value.As<Table>() : Table();
}

}  // namespace

std::optional<Value> json(Text text) {
  const std::string rewritten = RemoveBrackets(MarkKeys(text));
  try {
    return Reader(rewritten).ReadAll();
  } catch (const Scanner::Malformed&) {
    return std::nullopt;
  }
}

// The text null does read, as no value, so it does not become the empty table.
Value json2table(Text text) { return json(text).value_or(Table()); }

TextList get_json_keys(Text text) {
  const Table members = Members(text);
  TextList keys;
  for (const auto& [key, value] : members.AllFields()) keys.push_back(key);
  return keys;
}

Value get_json_value(Text text, Text key) {
  const Value member = Members(text).Field(key);
  return member.IsNothing() || member == false ? "" : member;
}

}  // namespace sortie
