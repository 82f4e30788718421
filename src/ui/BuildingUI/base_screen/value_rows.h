// How much a building stores and produces, as the rows of its upgrade and information panels.
#pragma once

#include "host/types.h"

namespace sortie::building_ui {

// Funds whose storage is never shown, and which the ring has no harvest button for.
inline constexpr Fund kOutputOnlyFunds[] = {3201, 3202, 3203};

struct ValueRow {
  enum Kind { kStorage, kOutput };

  Kind kind;
  Fund fund;
  // The fund's place in the panel's list, from 1.
  Id position;
  // The player property that holds the value at each level, and the value now.
  Id property;
  double value;
  // What the row is called in place of the fund when it stands for a group of funds; else "".
  Text group_words;

  bool Grouped() const { return !group_words.empty(); }
  std::string Name() const;
};

// `funds` is the building's list, and `listed` says which of them the panel shows.
std::vector<ValueRow> ValueRows(Craft building, IdList funds, bool (*listed)(Fund));

}  // namespace sortie::building_ui
