// Tables of calls by name, each with the values that it must give.
#pragma once

#include <gtest/gtest.h>

#include "calls.h"

namespace sortie {

// Shows a table as its list part followed by its fields, whose values come back here in turn.
// Tables, flags and nothing are handled apart, and the rest prints as its String().
inline void PrintTo(const Value& value, std::ostream* out) {
  if (const auto* table = value.As<Table>()) {
    *out << testing::PrintToString(table->Body()) << testing::PrintToString(table->AllFields());
  } else if (const auto* flag = value.As<bool>()) {
    *out << std::boolalpha << *flag;
  } else {
    *out << (value.IsNothing() ? "no value" : value.String());
  }
}

using Values = std::vector<Value>;

inline Value List(const Values& elements) { return Table(elements); }

inline Value Object(std::initializer_list<std::pair<Text, Value>> fields) {
  Table table;
  for (const auto& [key, value] : fields) table.Store(key, value);
  return table;
}

struct CallCase {
  Values arguments;
  Values results;
};

// The error is expected to be empty first, so a failed call shows its reason. The results must
// then agree in number and order. A bad case doesn't stop the ones after it.
inline void ExpectCalls(Text module, Text function, const std::vector<CallCase>& cases) {
  for (const auto& [arguments, results] : cases) {
    const CallResult result = CallByName(module, function, arguments);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.values, results) << function << testing::PrintToString(arguments);
  }
}

}  // namespace sortie
