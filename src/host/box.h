// The boxed value: the one type for everything that crosses a module or host boundary.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "host/types.h"

namespace sortie::host {

class EncryptData;
using Box = EncryptData;
using BoxList = std::vector<Box>;

// Numbers keep their fraction, and every kind of id travels as a number. The empty box, and a box
// of another kind, read as 0, false, "" or an empty list.
Box IntDataToEncrypt(double number);
double EncryptDataToInt(const Box& box);
Box BoolToEncryptData(bool flag);
bool EncryptDataToBool(const Box& box);
Box StringToEncrypt(Text text);
std::string EncryptToString(const Box& box);
// Lists nest and have no size limit.
Box EncryptdatalistToEncryptdata(const BoxList& list);
BoxList EncryptdataToEncryptdataList(const Box& box);
// Equal boxes have equal hex texts. A malformed hex text gives the empty box.
std::string EncryptDataToHexString(const Box& box);
Box HexStringToEncryptData(Text hex);

// The constructors and readers are shorthands for the converters above.
class EncryptData {
 public:
  // The host's own representation. The layer never looks inside.
  struct Contents {
    int kind = 0;
    double number = 0;
    std::shared_ptr<const void> payload;
  };
  Contents contents;

  EncryptData() = default;
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> EncryptData(T value)
      : EncryptData(std::same_as<T, bool> ? BoolToEncryptData(value != T{})
                                          : IntDataToEncrypt(static_cast<double>(value))) {}
  template <class T>
  requires std::is_convertible_v<const T&, Text> EncryptData(const T& text)
      : EncryptData(StringToEncrypt(text)) {}
  template <class T>
  EncryptData(const std::vector<T>& list)
      : EncryptData(EncryptdatalistToEncryptdata(BoxList(list.begin(), list.end()))) {}

  double Number() const { return EncryptDataToInt(*this); }
  bool Bool() const { return EncryptDataToBool(*this); }
  std::string String() const { return EncryptToString(*this); }
  BoxList List() const { return EncryptdataToEncryptdataList(*this); }
  Id Int() const;
  IdList Ids() const;
  std::vector<double> Numbers() const;
  TextList Strings() const;

  friend bool operator==(const Box& a, const Box& b) {
    return EncryptDataToHexString(a) == EncryptDataToHexString(b);
  }
};

// Drops the fraction; 0 for a number that no id can hold.
constexpr Id ToId(double number) {
  return number > -9e18 && number < 9e18 ? static_cast<Id>(number) : 0;
}

inline Id EncryptData::Int() const { return ToId(Number()); }

}  // namespace sortie::host
