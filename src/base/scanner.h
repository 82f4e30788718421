// What the JSON reader and the evaluator share: a cursor over a text that may be malformed.
#pragma once

#include <algorithm>

#include "base/digits.h"
#include "base/text.h"

namespace sortie {

class Scanner {
 public:
  struct Malformed {};

  Scanner(Text text, Text blanks) : rest_(text), blanks_(blanks) {}

  // These three skip the blanks before a token.
  bool Take(Text token) {
    TakeRun(blanks_);
    return TakeHere(token);
  }
  void Expect(Text token) { Require(Take(token)); }
  void ExpectEnd() {
    TakeRun(blanks_);
    Require(rest_.empty());
  }

  bool TakeHere(Text token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }
  Text TakeRun(Text alphabet) {
    return TakeBytes(std::min(rest_.find_first_not_of(alphabet), rest_.size()));
  }
  Text TakeBytes(std::size_t count) {
    Require(count <= rest_.size());
    const Text taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }
  // Digits, an optional fraction and an optional exponent.
  double TakeNumeral() {
    const Text start = rest_;
    Require(!TakeRun(kDigits).empty());
    if (TakeHere(".")) Require(!TakeRun(kDigits).empty());
    if (TakeHere("e") || TakeHere("E")) {
      if (!TakeHere("+")) TakeHere("-");
      Require(!TakeRun(kDigits).empty());
    }
    return StringToInt(start.substr(0, start.size() - rest_.size())).value();
  }

  // Reads one level further in. The bound keeps a hostile text from overflowing the stack.
  template <class Read>
  auto Nested(Read read) {
    Require(++depth_ <= kMaxDepth);
    auto result = read();
    --depth_;
    return result;
  }

  static void Require(bool condition) {
    if (!condition) throw Malformed();
  }

 protected:
  void SkipBlanks() { TakeRun(blanks_); }
  Text rest() const { return rest_; }

 private:
  static constexpr int kMaxDepth = 300;

  Text rest_;
  Text blanks_;
  int depth_ = 0;
};

}  // namespace sortie
