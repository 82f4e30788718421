// Random draws, percentages and angles.
#pragma once

#include <cmath>
#include <numbers>

#include "base/lists.h"

namespace sortie {

// Seeds the one generator that all modules share, and discards its first draw.
void SeedRandom(std::uint64_t seed);

// A whole number between the floored bounds, both included, in either order.
double random(double first_bound, double second_bound);

// One draw, also from an empty list, which gives the zero value.
template <class T>
T PickRandom(const std::vector<T>& list) {
  return getValue(list, static_cast<Id>(random(1, static_cast<double>(list.size()))));
}

constexpr double percentOf(double amount, double percent) { return amount * percent / 100; }

constexpr double AngleToRadian(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double RadianToAngle(double radians) { return radians * 180 / std::numbers::pi; }
inline double MathSinRadian(double radians) { return std::sin(radians); }
inline double MathCosRadian(double radians) { return std::cos(radians); }
inline double MathTanRadian(double radians) { return std::tan(radians); }
inline double MathCotRadian(double radians) { return 1 / std::tan(radians); }

}  // namespace sortie
