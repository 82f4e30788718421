#pragma once

#include <algorithm>

#include "headless/scenario/input.h"

namespace sortie::headless {

// The row whose `key` is this one, or null.
template <class Row>
Row* FindRow(std::vector<Row>& rows, Text key) {
  const auto found = std::ranges::find(rows, key, &Row::key);
  return found == rows.end() ? nullptr : &*found;
}

// Reads an object's members into the rows of those keys, adding the new ones in order.
template <class Row>
void ReadRows(const Input& table, std::vector<Row>& rows) {
  for (const Input& member : table.Members()) {
    if (!FindRow(rows, member.Key())) rows.push_back({member.Key()});
    member.Read(*FindRow(rows, member.Key()));
  }
}

}  // namespace sortie::headless
