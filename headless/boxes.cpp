/*
 * Builds boxes, reads them back and turns them into text, either as hex that can be parsed again
 * or as JSON for people. A box holds a kind, a number and a shared payload; the kind decides what
 * type the payload is cast to, so the accessors check it first. The hex writer and reader walk
 * nested lists in the same order and must change together.
 */
#include "headless/boxes.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/text.h"

namespace sortie::headless {
namespace {

constexpr Text kHexDigits = "0123456789abcdef";
constexpr int kDeepestList = 200;

// Flags keep their value in the number, while texts and lists keep theirs in the payload. The
// payload is const, so copies of a box can share it.
Box Make(BoxKind kind, double number, std::shared_ptr<const void> payload = nullptr) {
  Box box;
  box.contents = {static_cast<int>(kind), number, std::move(payload)};
  return box;
}

// Writes the highest digit first at a fixed width, so 10 in two digits is "0a". Higher digits that
// do not fit are dropped.
void WriteHex(std::string& hex, std::uint64_t value, int digits) {
  while (digits-- > 0) hex += kHexDigits[(value >> (4 * digits)) & 15];
}

// The kind, then a number's bits, or a length and that many bytes or boxes.
void WriteBox(std::string& hex, const Box& box) {
  // The number behind each BoxKind is part of the format, so reordering the enum changes what
  // stored hex means. The text "hi" becomes 03, 00000002, 6869.
  WriteHex(hex, static_cast<std::uint64_t>(KindOf(box)), 2);
  switch (KindOf(box)) {
    case BoxKind::kEmpty:
      return;
    case BoxKind::kFlag:
      return WriteHex(hex, box.Bool(), 2);
    case BoxKind::kNumber:
      // Adding 0 turns -0 into 0, so that equal numbers have one text.
      return WriteHex(hex, std::bit_cast<std::uint64_t>(box.Number() + 0.0), 16);
    case BoxKind::kText:
      WriteHex(hex, TextIn(box).size(), 8);
      for (unsigned char byte : TextIn(box)) WriteHex(hex, byte, 2);
      return;
    case BoxKind::kList:
      WriteHex(hex, ListIn(box).size(), 8);
      for (const Box& element : ListIn(box)) WriteBox(hex, element);
  }
}

class HexReader {
 public:
  explicit HexReader(Text hex) : rest_(hex) {}

  // One bad field or any digits left over turn the whole result into an empty box. The valid input
  // "00" gives an empty box too, so a caller cannot tell the two apart.
  Box ReadAll() {
    const Box box = ReadBox(0);
    return malformed_ || !rest_.empty() ? Box() : box;
  }

 private:
  // Parsing stops at the first character that is not a hex digit, so a short or bad field consumes
  // fewer digits than asked. The prefix removed is the field's real size, since removing more than
  // is left would be undefined.
  std::uint64_t Read(std::size_t digits) {
    std::uint64_t value = 0;
    const Text field = rest_.substr(0, digits);
    const char* end = std::from_chars(field.data(), field.data() + field.size(), value, 16).ptr;
    if (static_cast<std::size_t>(end - field.data()) != digits) malformed_ = true;
    rest_.remove_prefix(field.size());
    return value;
  }

  Box ReadBox(int depth) {
    const auto kind = static_cast<BoxKind>(Read(2));
    if (kind == BoxKind::kFlag) return Read(2) != 0;
    if (kind == BoxKind::kNumber) return std::bit_cast<double>(Read(16));
    if (kind == BoxKind::kText) {
      std::string text;
      // Stopping once the input is malformed keeps a huge declared length from looping on after
      // the digits run out.
      for (auto left = Read(8); left > 0 && !malformed_; --left) text += static_cast<char>(Read(2));
      return text;
    }
    // The outermost list has depth 0, so 200 lists may nest. A deeper one falls through and is
    // marked malformed, which bounds the recursion.
    if (kind == BoxKind::kList && depth < kDeepestList) {
      BoxList list;
      for (auto left = Read(8); left > 0 && !malformed_; --left) list.push_back(ReadBox(depth + 1));
      return list;
    }
    if (kind != BoxKind::kEmpty) malformed_ = true;
    return {};
  }

  Text rest_;
  bool malformed_ = false;
};

std::string Quote(Text text) {
  std::string quoted = "\"";
  for (char byte : text) {
    if (byte == '"' || byte == '\\') quoted += '\\';
    // The cast matters where char is signed: bytes from 128 up would be negative and be escaped as
    // control characters. With it, UTF-8 passes through unchanged.
    if (static_cast<unsigned char>(byte) < ' ') {
      WriteHex(quoted += "\\u", static_cast<std::uint64_t>(byte), 4);
    } else {
      quoted += byte;
    }
  }
  return quoted + '"';
}

}  // namespace

const std::string& TextIn(const Box& box) {
  static const std::string kNoText;
  if (KindOf(box) != BoxKind::kText) return kNoText;
  return *static_cast<const std::string*>(box.contents.payload.get());
}

const BoxList& ListIn(const Box& box) {
  static const BoxList kNoList;
  if (KindOf(box) != BoxKind::kList) return kNoList;
  return *static_cast<const BoxList*>(box.contents.payload.get());
}

bool IsFinite(const Box& box) {
  return std::isfinite(box.contents.number) && std::ranges::all_of(ListIn(box), IsFinite);
}

std::string Describe(const Box& box) {
  switch (KindOf(box)) {
    case BoxKind::kEmpty:
      return "null";
    case BoxKind::kFlag:
      return box.Bool() ? "true" : "false";
    case BoxKind::kNumber:
      return IsFinite(box) ? IntToString(box.Number()) : Quote("not finite");
    case BoxKind::kText:
      return Quote(TextIn(box));
    case BoxKind::kList:
      break;
  }
  std::string elements;
  for (const Box& element : ListIn(box))
    elements += (elements.empty() ? "" : ", ") + Describe(element);
  return "[" + elements + "]";
}

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

Box IntDataToEncrypt(double number) { return Make(BoxKind::kNumber, number); }
// Reads the number whatever the kind, so a true flag gives 1 and a text gives 0.
double EncryptDataToInt(const Box& box) { return box.contents.number; }

Box BoolToEncryptData(bool flag) { return Make(BoxKind::kFlag, flag); }
bool EncryptDataToBool(const Box& box) { return box.contents.number != 0; }

Box StringToEncrypt(Text text) {
  return Make(BoxKind::kText, 0, std::make_shared<const std::string>(text));
}
std::string EncryptToString(const Box& box) { return TextIn(box); }

Box EncryptdatalistToEncryptdata(const BoxList& list) {
  return Make(BoxKind::kList, 0, std::make_shared<const BoxList>(list));
}
BoxList EncryptdataToEncryptdataList(const Box& box) { return ListIn(box); }

std::string EncryptDataToHexString(const Box& box) {
  std::string hex;
  WriteBox(hex, box);
  return hex;
}

Box HexStringToEncryptData(Text hex) { return HexReader(hex).ReadAll(); }

}  // namespace sortie::host
