/*
 * Checks an identity number step by step: length and shape, province code, birth date, check
 * character. NumberAt turns characters into numbers without testing them, so the tests for digits
 * have to come before it.
 */
#include "base/identity_number.h"

#include "base/digits.h"

namespace sortie {
namespace {

constexpr std::size_t kLength = 18;

// If the text is all digits the search returns npos, which is no less than any count.
bool StartsWithDigits(Text text, std::size_t count) {
  return text.size() >= count && text.find_first_not_of(kDigits) >= count;
}

int NumberAt(Text digits, std::size_t start, std::size_t count) {
  int number = 0;
  for (char digit : digits.substr(start, count)) number = number * 10 + (digit - '0');
  return number;
}

// The month must be 1 to 12, as it indexes the table; isBirthDate tests it before the call.
int DaysIn(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool verifyIDCard(Text number) {
  if (number.size() != kLength || !isAllNumberOrWithXInEnd(number)) return false;
  const int province = NumberAt(number, 0, 2);
  return province >= 11 && province <= 65 && isBirthDate(number.substr(6, 8)) && checkSum(number);
}

bool isAllNumberOrWithXInEnd(Text text) {
  // One closing X is allowed, but a lone X leaves nothing and fails.
  if (text.ends_with('X')) text.remove_suffix(1);
  return !text.empty() && StartsWithDigits(text, text.size());
}

bool isBirthDate(Text date) {
  if (!StartsWithDigits(date, 8)) return false;
  const int year = NumberAt(date, 0, 4);
  const int month = NumberAt(date, 4, 2);
  const int day = NumberAt(date, 6, 2);
  return year >= 1900 && year <= 2100 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysIn(year, month);
}

bool checkSum(Text number) {
  // A longer text passes this test, but only its first 18 characters count.
  if (number.size() < kLength || !StartsWithDigits(number, kLength - 1)) return false;
  // Doubling at every step gives digit i the weight 2^(18 - i).
  int sum = 0;
  for (char digit : number.substr(0, kLength - 1)) sum = (sum + (digit - '0')) * 2 % 11;
  // The sum is 0 to 10, so 12 - sum stays positive: a sum of 2 gives 10, the X, and a sum of 0
  // gives 1.
  return number[kLength - 1] == "0123456789X"[(12 - sum) % 11];
}

}  // namespace sortie
