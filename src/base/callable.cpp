/*
 * Finds a function by name and turns the host's values into the C++ types of its parameters.
 * CallWith reads each argument through the ReadArgument overloads, which throw CallError when the
 * kind does not fit.
 */
#include "base/callable.h"

#include <algorithm>

#include "base/text.h"

namespace sortie {
namespace {

template <class T>
T HeldAs(const Value& value, Text kind) {
  // Nothing stands for a missing argument and becomes the zero value.
  if (value.IsNothing()) return T();
  if (!value.As<T>()) throw CallError(Concat("an argument should be ", kind));
  return *value.As<T>();
}

}  // namespace

Values CallOneOf(Functions functions, Text name, std::span<const Value> arguments) {
  const auto found = std::ranges::find(functions, name, &Function::name);
  if (found == functions.end()) throw CallError("no such function");
  return found->call(arguments);
}

void ReadArgument(const Value& value, bool& flag) { flag = HeldAs<bool>(value, "true or false"); }
void ReadArgument(const Value& value, double& number) {
  number = HeldAs<double>(value, "a number");
}
void ReadArgument(const Value& value, Id& whole) { whole = ToId(ArgumentAs<double>(value)); }
void ReadArgument(const Value& value, Table& table) { table = HeldAs<Table>(value, "a table"); }

void ReadArgument(const Value& value, std::string& text) {
  // A number is accepted as a text and written out; other kinds are not.
  text = value.As<double>() ? value.String() : HeldAs<std::string>(value, "a text");
}

void ReadArgument(const Value& value, Box& box) {
  if (const auto* flag = value.As<bool>()) {
    box = *flag;
  } else if (const auto* number = value.As<double>()) {
    box = *number;
  } else if (const auto* text = value.As<std::string>()) {
    box = *text;
  } else if (value.As<Table>()) {
    // Elements are read as boxes by this same function, so nested tables become nested lists.
    box = EncryptdatalistToEncryptdata(ArgumentAs<BoxList>(value));
  } else {
    box = HeldAs<Box>(value, "a boxed value");
  }
}

}  // namespace sortie
