// Reading lists the way the game's data counts them: from 1, and without failing.
#pragma once

#include <iterator>
#include <type_traits>

#include "host/types.h"

namespace sortie {

// Element `index`, counted from 1, or the element type's zero value when there is none.
template <class T>
T getValue(const std::vector<T>& list, Id index) {
  return index >= 1 && index <= std::ssize(list) ? list[static_cast<std::size_t>(index - 1)] : T{};
}

template <class T>
Id GetArraySize(const std::vector<T>& list) {
  return std::ssize(list);
}

template <class T>
T First(const std::vector<T>& list) {
  return getValue(list, 1);
}

template <class T>
T Last(const std::vector<T>& list) {
  return getValue(list, GetArraySize(list));
}

// Where `value` first stands, counted from 1; 0 when it is missing.
template <class List, class T>
constexpr Id PositionOf(const List& list, const T& value) {
  Id position = 0;
  for (const auto& element : list) {
    ++position;
    if (element == value) return position;
  }
  return 0;
}

template <class List, class T>
constexpr bool Contains(const List& list, const T& value) {
  return PositionOf(list, value) != 0;
}

template <class T>
void AddOnce(std::vector<T>& list, const std::type_identity_t<T>& value) {
  if (!Contains(list, value)) list.push_back(value);
}

}  // namespace sortie
