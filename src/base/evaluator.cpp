/*
 * Works out an arithmetic text by recursive descent, straight from the characters. Each level of
 * precedence is a method that calls the next tighter one, from Sum down to Operand, and Operand
 * starts again at Sum inside parentheses. Malformed ends the descent at whatever depth it is
 * thrown and becomes an empty result.
 */
#include "base/evaluator.h"

#include <cmath>

#include "base/scanner.h"

namespace sortie {
namespace {

class Evaluator : Scanner {
 public:
  explicit Evaluator(Text text) : Scanner(text, " \t\n\v\f\r") {}

  double Statement() {
    // Refused up front, since Sum and Signed would otherwise read 3--2 as 3 - (-2).
    Require(rest().find("--") == Text::npos);
    Expect("return");
    Require(TakeRun(kDigits).empty());  // "return2" is a name.
    const double result = Sum();
    Take(";");
    ExpectEnd();
    return result;
  }

 private:
  double Sum() {
    double sum = Product();
    while (true) {
      if (Take("+")) {
        sum += Product();
      } else if (Take("-")) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  double Product() {
    double product = Signed();
    while (true) {
      if (Take("*")) {
        product *= Signed();
      } else if (Take("/")) {
        product /= Signed();
      } else if (Take("%")) {
        const double divisor = Signed();
        // The remainder takes the divisor's sign: -7 % 3 gives -7 + 9 = 2.
        product -= std::floor(product / divisor) * divisor;
      } else {
        return product;
      }
    }
  }

  // Every way down passes through here, so this is where the depth is counted.
  double Signed() {
    return Nested([this] { return Take("-") ? -Signed() : Power(); });
  }

  double Power() {
    const double base = Operand();
    // The exponent goes back to Signed, so 2^3^2 is 2^9 = 512, 2^-1 is 0.5 and -2^2 is -4.
    return Take("^") ? std::pow(base, Signed()) : base;
  }

  double Operand() {
    if (!Take("(")) return TakeNumeral();
    const double inner = Sum();
    Expect(")");
    return inner;
  }
};

}  // namespace

std::optional<double> evaluate_value(Text text) {
  try {
    return Evaluator(text).Statement();
  } catch (const Scanner::Malformed&) {
    return std::nullopt;
  }
}

}  // namespace sortie
