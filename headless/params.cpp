/*
 * A map from text to Box that keeps the order of first writing in one shared vector and searches
 * it from the front. Writes go through Set, which takes a private copy of shared contents first,
 * and reads go through Items.
 */
#include "headless/params.h"

#include "headless/boxes.h"

namespace sortie::headless {

Params::Params(std::initializer_list<Item> items) {
  for (const auto& [key, value] : items) Set(key, value);
}

void Params::Set(Text key, const Box& value) {
  // Without a vector the count is 0 and with a shared one it is 2 or more, so both cases get a new
  // vector filled from Items.
  if (items_.use_count() != 1) items_ = std::make_shared<std::vector<Item>>(Items());
  for (auto& [known_key, known_value] : *items_) {
    if (known_key == key) {
      known_value = value;
      return;
    }
  }
  items_->emplace_back(key, value);
}

void Params::Merge(const Params& other) {
  // Past this check Set writes to a different vector from the one being iterated.
  if (items_ == other.items_) return;
  for (const auto& [key, value] : other.Items()) Set(key, value);
}

Box Params::operator[](Text key) const {
  const Item* item = Find(key);
  return item ? item->second : Box();
}

const std::vector<Params::Item>& Params::Items() const {
  static const std::vector<Item> kNone;
  return items_ ? *items_ : kNone;
}

const Params::Item* Params::Find(Text key) const {
  for (const Item& item : Items()) {
    if (item.first == key) return &item;
  }
  return nullptr;
}

std::string Describe(const Params& params) {
  std::string members;
  for (const auto& [key, value] : params.Items()) {
    members += (members.empty() ? "" : ", ") + Describe(Box(key)) + ": " + Describe(value);
  }
  return "{" + members + "}";
}

}  // namespace sortie::headless
