// Prices that rise along a table: linearly from row to row, rounded up to whole units.
#pragma once

#include <optional>
#include <span>
#include <utility>

namespace sortie::rules {

struct PriceRow {
  double limit;
  double price;
};

// What the price buys, which may be more than was asked for, and the price.
using Quote = std::pair<double, double>;

// `scale` multiplies the limits. Nothing for an amount at or beyond the last one.
std::optional<Quote> SteppedPrice(std::span<const PriceRow> table, double amount, double scale = 1);
// The price of time, be it action points' or a product line's. Nothing from 30 days on.
std::optional<Quote> PriceOfTime(double seconds);

}  // namespace sortie::rules
