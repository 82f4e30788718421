#pragma once

#include <initializer_list>
#include <utility>

#include "host/box.h"

namespace sortie::headless {

// Boxes by key, in the order of their first writing. Copies share their contents until one is
// written to, because every send copies a module's whole outgoing set.
class Params {
 public:
  using Item = std::pair<std::string, Box>;

  Params() = default;
  Params(std::initializer_list<Item> items);

  void Set(Text key, const Box& value);
  void Merge(const Params& other);
  bool Has(Text key) const { return Find(key) != nullptr; }
  // The empty box for a missing key.
  Box operator[](Text key) const;
  const std::vector<Item>& Items() const;

 private:
  const Item* Find(Text key) const;

  std::shared_ptr<std::vector<Item>> items_;
};

// As a JSON object.
std::string Describe(const Params& params);

}  // namespace sortie::headless
