// The long random runs. `./test` plays a short share of each, and `SORTIE_SOAK=full ./test` all.
#pragma once

#include <cstdlib>
#include <iterator>
#include <random>

#include "host/types.h"

namespace sortie::headless {

inline bool IsFullSoak() {
  const char* setting = std::getenv("SORTIE_SOAK");
  return setting && Text(setting) == "full";
}

inline int Share(int whole) { return IsFullSoak() ? whole : whole / 50; }

// Apart from the layer's generator, so that a run's input does not depend on what the show draws.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  // 0 to `count` - 1.
  std::size_t Below(std::size_t count) { return engine_() % count; }
  int Between(int low, int high) { return low + static_cast<int>(Below(high - low + 1)); }
  bool OneIn(std::size_t count) { return Below(count) == 0; }

  template <class List>
  const auto& Pick(const List& list) {
    return *std::next(std::begin(list), Below(std::size(list)));
  }

 private:
  std::mt19937 engine_;
};

}  // namespace sortie::headless
