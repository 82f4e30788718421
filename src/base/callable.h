// Lets the host call a plain C++ function by name, with values whose kinds it knows only at run
// time.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "base/value.h"

namespace sortie {

using Values = std::vector<Value>;

struct CallError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Function {
  Text name;
  // Gives no values for "nothing", and throws CallError for a call that cannot be answered.
  Values (*call)(std::span<const Value> arguments);
};

using Functions = std::span<const Function>;
// A CallError when the name is not among them.
Values CallOneOf(Functions functions, Text name, std::span<const Value> arguments);

// Reading an argument. A missing one is its kind's zero value; one of another kind is a CallError.
void ReadArgument(const Value& value, bool& flag);
void ReadArgument(const Value& value, double& number);
void ReadArgument(const Value& value, Id& whole);
void ReadArgument(const Value& value, std::string& text);
void ReadArgument(const Value& value, Table& table);
void ReadArgument(const Value& value, Box& box);
inline void ReadArgument(const Value& value, Value& copy) { copy = value; }
template <class T>
void ReadArgument(const Value& value, std::vector<T>& list) {
  Table table;
  ReadArgument(value, table);
  for (const Value& element : table.Body()) ReadArgument(element, list.emplace_back());
}

template <class T>
T ArgumentAs(const Value& value) {
  T argument{};
  ReadArgument(value, argument);
  return argument;
}

// Writing a result. A list becomes a table, and a pair two results.
template <class T>
Value ToValue(const T& result) {
  return result;
}
template <class T>
Value ToValue(const std::optional<T>& result) {
  return result ? ToValue(*result) : Value();
}
template <class T>
Value ToValue(const std::vector<T>& list) {
  Values elements;
  for (const T& element : list) elements.push_back(ToValue(element));
  return Table(elements);
}

template <class T>
Values ToResults(const T& result) {
  const Value value = ToValue(result);
  return value.IsNothing() ? Values() : Values(1, value);
}
template <class First, class Second>
Values ToResults(const std::pair<First, Second>& results) {
  return {ToValue(results.first), ToValue(results.second)};
}
template <class T>
Values ToResults(const std::optional<T>& results) {
  return results ? ToResults(*results) : Values();
}
inline Values ToResults(const Values& results) { return results; }

template <class Result, class... Parameters>
Values CallWith(Result (*function)(Parameters...), std::span<const Value> arguments) {
  const auto read = [&]<class Parameter>(std::size_t index, std::type_identity<Parameter>) {
    using Owner = std::conditional_t<std::same_as<Parameter, Text>, std::string, Parameter>;
    return ArgumentAs<Owner>(index < arguments.size() ? arguments[index] : Value());
  };
  const auto call = [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
    return function(read(kIndex, std::type_identity<std::remove_cvref_t<Parameters>>())...);
  };
  if constexpr (std::is_void_v<Result>) {
    call(std::index_sequence_for<Parameters...>());
    return {};
  } else {
    return ToResults(call(std::index_sequence_for<Parameters...>()));
  }
}

// Callable<percentOf>("percentOf") is a row for a table of functions.
template <auto kFunction>
constexpr Function Callable(Text name) {
  return {name, [](std::span<const Value> arguments) { return CallWith(kFunction, arguments); }};
}

}  // namespace sortie
