// What the world sections of the game's tables share. A section is an object of rows by id, and
// reading a row again changes only the keys that it gives.
#pragma once

#include "headless/game/game.h"
#include "headless/scenario/world.h"

namespace sortie::headless {

// {"fund": 1, "value": 500}: the first key is the kind, with what the entry names.
void ReadFrom(Input input, ResourceStruct& entry);
// A number or a list of them.
void ReadFrom(Input input, Steps& steps);
// A list of ids and of {"id", "from", "until"}.
void ReadFrom(Input input, Spans& spans);
// A text, or texts by variant with "*" for any other.
void ReadFrom(Input input, Variants& variants);
void ReadFrom(Input input, AppearanceRow& row);
void ReadFrom(Input input, AbsorbedCapsule& capsule);
// A row that has nothing but its tags.
inline void ReadFrom(Input, Row&) {}

template <class T>
void ReadFrom(Input input, std::map<Id, T>& values) {
  for (const Input& member : input.Members()) member.Read(values[member.KeyId()]);
}

// The member is a style's id, or the items of a style of its own.
void ReadStyle(const Input& input, Text key, Style& style);

template <auto kTable>
void ReadRows(Input section) {
  for (const Input& input : section.Members()) {
    auto& row = (TheGame().*kTable).Edit(input.KeyId());
    input.Read("tags", row.tags);
    input.Read(row);
  }
}

}  // namespace sortie::headless
