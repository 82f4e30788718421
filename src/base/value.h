// Values whose kind is known only at run time: what a JSON text reads as, and what the host passes
// to the functions that it calls by name. Handlers use plain types and base/lists.h.
#pragma once

#include <map>
#include <memory>
#include <variant>

#include "host/box.h"

namespace sortie {

class Value;

// Elements under whole-number indexes and fields under text keys. Copies share their contents.
class Table {
 public:
  using Fields = std::map<std::string, Value, std::less<>>;

  Table();
  // Elements 1 to n.
  explicit Table(const std::vector<Value>& elements);

  // No value where there is none. Storing no value removes the entry.
  Value Element(Id index) const;
  Value Field(Text key) const;
  void Store(Id index, Value value);
  void Store(Text key, Value value);

  // The unbroken run of elements from index 1.
  const std::vector<Value>& Body() const;
  // Every index that holds an element, ascending.
  IdList Indexes() const;
  const Fields& AllFields() const;

  // Compares the contents.
  bool operator==(const Table& other) const;

 private:
  struct Contents;
  std::shared_ptr<Contents> contents_;
};

// No value, a boolean, a number, a text, a host value or a table.
class Value {
 public:
  Value() = default;
  template <class T>
  requires std::is_arithmetic_v<T> Value(T value) {
    held_ = static_cast<std::conditional_t<std::same_as<T, bool>, bool, double>>(value);
  }
  template <class T>
  requires std::is_convertible_v<const T&, Text> Value(const T& text) : held_(std::string(text)) {}
  Value(Table table) : held_(std::move(table)) {}
  template <std::same_as<Box> T>
  Value(T box) : held_(std::move(box)) {}

  bool IsNothing() const { return held_.index() == 0; }
  // The bool, double, std::string, Box or Table held; null for a value of another kind.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&held_);
  }
  // A text as it is, a number as IntToString writes it, and "" for all else.
  std::string String() const;

  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, Box, Table> held_;
};

// An editor array is a table whose one field, if it has any, stands in for missing elements.
using EditorArray = Table;
inline constexpr Text kDefaultElement = "default";

inline EditorArray GetEmptyArray() { return {}; }
Value getValue(const EditorArray& array, Id index);
Id GetArraySize(const EditorArray& array);

// A deep copy of a table, which must not contain itself. No value for anything else.
Value th_table_dup(const Value& source);
// A deep copy with one more element.
EditorArray ArrayAppend(const EditorArray& array, Value value);

}  // namespace sortie
