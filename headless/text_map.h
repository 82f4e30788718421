#pragma once

#include <unordered_map>

#include "host/types.h"

namespace sortie::headless {

struct TextHash : std::hash<Text> {
  using is_transparent = void;
};

// A hash map that is searched with a Text, without making a string of it.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// The value under a key of any map, or the zero value.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key,
                                  typename Map::mapped_type fallback = {}) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

}  // namespace sortie::headless
