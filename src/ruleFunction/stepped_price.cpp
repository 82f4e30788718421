/*
 * Prices an amount on the line between two table rows, the first starting from zero.
 */
#include "ruleFunction/stepped_price.h"

#include <cmath>

#include "ruleFunction/formulas.h"

namespace sortie::rules {

std::optional<Quote> SteppedPrice(std::span<const PriceRow> table, double amount, double scale) {
  PriceRow previous{0, 0};
  for (const PriceRow& row : table) {
    // An amount equal to a limit belongs to the next row, where it adds 0 units.
    if (amount < row.limit * scale) {
      const double width = row.limit - previous.limit;
      const double rise = row.price - previous.price;
      // For 600 seconds, 2.9 units round up to 3, so the price is 4 and buys 618 seconds. The
      // amount bought is in unscaled table units.
      const double units = std::ceil(rise * (amount - previous.limit * scale) / (width * scale));
      return Quote{previous.limit + std::floor(width * units / rise), previous.price + units};
    }
    previous = row;
  }
  return std::nullopt;
}

std::optional<Quote> PriceOfTime(double seconds) {
  // ACTION_ACCELERATE_TIME_TABLE and PRODUCE_ACCELERATE_TIME_TABLE have the same rows.
  constexpr PriceRow kTimeTable[] = {{kSecondsPerMinute, 1},
                                     {kSecondsPerHour, 20},
                                     {kSecondsPerDay, 260},
                                     {kSecondsPerWeek, 1000},
                                     {30 * kSecondsPerDay, 3825}};
  return SteppedPrice(kTimeTable, seconds);
}

}  // namespace sortie::rules
