// The tables in which invoke requests and their answers travel.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "host/invoke.h"

namespace sortie {

inline constexpr Id kPrimarySlot = 50000;

// Stores the list itself, so later changes to it show in the table. No list removes the key.
void setSerialParamTableItem(SerialParamTable& table, Id key, std::shared_ptr<BoxList> list);
void setSerialParamTableItem(SerialParamTable& table, Id key, BoxList list);
// No value leaves the key present and empty.
void setSerialParamTableItem_Single(SerialParamTable& table, Id key, std::optional<Box> value);
void delSerialParamTableItem(SerialParamTable& table, Id key);

bool isSerialParamTableHasKey(const SerialParamTable& table, Id key);
IdList getSerialParamTableAllKeys(const SerialParamTable& table);
BoxList getSerialParamsTableItem(const SerialParamTable& table, Id key);
// The empty box for a missing or empty slot.
Box getSerialParamsTableItem_Single(const SerialParamTable& table, Id key);

// A table of single values: Slots({{50002, row}, {50003, column}}).
SerialParamTable Slots(std::initializer_list<std::pair<Id, Box>> values);

// What an invoke module answered.
struct Answer {
  SerialParamTable table;

  Box operator[](Id key) const { return getSerialParamsTableItem_Single(table, key); }
  Box Primary() const { return (*this)[kPrimarySlot]; }
  BoxList List(Id key) const { return getSerialParamsTableItem(table, key); }
};

Answer Request(InvokeId id, const SerialParamTable& inputs = {});
// The usual request: one value in the primary slot, one value back from it.
Box Ask(InvokeId id, const Box& input);

}  // namespace sortie
