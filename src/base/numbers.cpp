#include "base/numbers.h"

#include <algorithm>

namespace sortie {
namespace {

std::uint64_t generator_state = 0;

// SplitMix64, spelt out so that a seed gives the same show with every standard library.
double DrawFraction() {
  std::uint64_t bits = generator_state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

}  // namespace

void SeedRandom(std::uint64_t seed) {
  generator_state = seed;
  random(1, 10000);
}

double random(double first_bound, double second_bound) {
  const double low = std::floor(std::min(first_bound, second_bound));
  const double high = std::floor(std::max(first_bound, second_bound));
  return low + std::floor(DrawFraction() * (high - low + 1));
}

}  // namespace sortie
