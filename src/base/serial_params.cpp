/*
 * Keeps each slot of a request or an answer as a shared list of boxes, and reads a single value as
 * the first box of such a list. The setters never store a null pointer, and the getters rely on
 * that when they dereference a slot without a test. Request and Ask build on these to run an
 * invoke module and unpack its table.
 */
#include "base/serial_params.h"

namespace sortie {

void setSerialParamTableItem(SerialParamTable& table, Id key, std::shared_ptr<BoxList> list) {
  if (list) {
    table[key] = std::move(list);
  } else {
    delSerialParamTableItem(table, key);
  }
}

void setSerialParamTableItem(SerialParamTable& table, Id key, BoxList list) {
  table[key] = std::make_shared<BoxList>(std::move(list));
}

void setSerialParamTableItem_Single(SerialParamTable& table, Id key, std::optional<Box> value) {
  // An absent value still makes an entry, so isSerialParamTableHasKey gives true for it while the
  // single getter gives the empty box.
  setSerialParamTableItem(table, key, value ? BoxList(1, *value) : BoxList());
}

void delSerialParamTableItem(SerialParamTable& table, Id key) { table.erase(key); }

bool isSerialParamTableHasKey(const SerialParamTable& table, Id key) { return table.contains(key); }

IdList getSerialParamTableAllKeys(const SerialParamTable& table) {
  IdList keys;
  for (const auto& [key, list] : table) keys.push_back(key);
  return keys;
}

BoxList getSerialParamsTableItem(const SerialParamTable& table, Id key) {
  const auto slot = table.find(key);
  // Returns a copy of the list, so changing the result leaves the table as it was.
  return slot == table.end() ? BoxList() : *slot->second;
}

Box getSerialParamsTableItem_Single(const SerialParamTable& table, Id key) {
  const auto slot = table.find(key);
  return slot == table.end() || slot->second->empty() ? Box() : slot->second->front();
}

SerialParamTable Slots(std::initializer_list<std::pair<Id, Box>> values) {
  SerialParamTable table;
  // The values are stored in order, so the last of two pairs with the same key wins.
  for (const auto& [key, value] : values) setSerialParamTableItem_Single(table, key, value);
  return table;
}

Answer Request(InvokeId id, const SerialParamTable& inputs) {
  return {runInvokeModule(id, inputs).table};
}

Box Ask(InvokeId id, const Box& input) {
  return Request(id, Slots({{kPrimarySlot, input}})).Primary();
}

}  // namespace sortie
