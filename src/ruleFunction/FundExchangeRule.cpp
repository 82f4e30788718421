// What the player gains and pays in an exchange of funds. A method takes the ratio, the amount
// wanted, the most that the player can hold and the most that the player will pay.
#include <algorithm>
#include <cmath>

#include "ruleFunction/formulas.h"
#include "ruleFunction/stepped_price.h"

namespace sortie::rules {
namespace {

// The amount gained and the amount paid.
using Exchange = std::pair<double, double>;

constexpr double FUND_UNIT = 1;
// A row's price is the total paid at its limit, not a price per unit: 1000 costs 5 altogether.
constexpr PriceRow FUND_PURCHASE_RATIO_TABLE[] = {
    {100 * FUND_UNIT, 1},           {1000 * FUND_UNIT, 5},      {10000 * FUND_UNIT, 25},
    {100000 * FUND_UNIT, 125},      {1000000 * FUND_UNIT, 600}, {10000000 * FUND_UNIT, 3000},
    {100000000 * FUND_UNIT, 15000},
};

// Pays all that may be paid, or the least that fills the capacity.
Exchange fund_convert_ratio_fetch(double rate, double, double capacity_earn, double capacity_cost) {
  // The rate is the gain per unit paid. At rate 2.5 with 7 to pay, the gain is 17; if only 10 can
  // be held, the gain is 10 for 4. The gain rounds down and the payment up, so rounding never
  // favours the player.
  const double full = std::floor(capacity_cost * rate);
  if (full <= capacity_earn) return {full, capacity_cost};
  return {capacity_earn, std::ceil(capacity_earn / rate)};
}

// The wanted amount has no effect here, as the callee ignores it; the two capacities set the
// result.
Exchange fund_convert_fetch(double percent, double expect_earn, double capacity_earn,
                            double capacity_cost) {
  return fund_convert_ratio_fetch(percent / 100, expect_earn, capacity_earn, capacity_cost);
}

// The percent stretches the limits and leaves the prices alone: wanting 550 costs 3 at 100 percent
// and 2 at 200. From the last stretched limit on, the price stays at 15000 however much is wanted.
Exchange fund_convert_purchase(double percent, double expect_earn) {
  const auto quote = SteppedPrice(FUND_PURCHASE_RATIO_TABLE, expect_earn, percent / 100);
  return {expect_earn, quote ? quote->second : std::rbegin(FUND_PURCHASE_RATIO_TABLE)->price};
}

// What is taken equals what is paid, rounded down: 30 percent of 55 is 16. The capacity to earn is
// not considered.
Exchange fund_convert_rob(double percent, double, double, double capacity_cost) {
  const double taken = std::floor(capacity_cost * percent / 100);
  return {taken, taken};
}

// At 1800 points an hour, 10 points are 20 seconds.
double action_to_second(double points, double points_an_hour) {
  return std::floor(points / (points_an_hour / kSecondsPerHour));
}

// Nothing comes back once the points are worth 30 days or more. The gain is the wanted amount,
// even if the quoted price would cover more time.
std::optional<Exchange> fund_convert_action(double points_an_hour, double expect_earn) {
  const auto quote = PriceOfTime(action_to_second(expect_earn, points_an_hour));
  if (!quote) return std::nullopt;
  return Exchange{expect_earn, quote->second};
}

// Lowering the capacity to the wanted amount makes the shared formula stop there: at rate 2,
// wanting 9 with 10 to pay gives 9 for 5.
Exchange fund_convert_quota_exchange(double rate, double expect_earn, double capacity_earn,
                                     double capacity_cost) {
  return fund_convert_ratio_fetch(rate, expect_earn, std::min(capacity_earn, expect_earn),
                                  capacity_cost);
}

// Takes a price per unit, so the rate is its inverse: 3 units at price 4 cost 12.
Exchange fund_convert_quota_purchase(double price, double expect_earn, double capacity_earn,
                                     double capacity_cost) {
  return fund_convert_quota_exchange(1 / price, expect_earn, capacity_earn, capacity_cost);
}

Exchange fund_convert_ten_thousand_purchase(double price, double expect_earn, double capacity_earn,
                                            double capacity_cost) {
  return fund_convert_quota_exchange(10000 / price, expect_earn, capacity_earn, capacity_cost);
}

Exchange fund_convert_revenage(double percent, double expect_earn, double capacity_earn,
                               double capacity_cost) {
  const auto [taken, paid] = fund_convert_rob(percent, expect_earn, capacity_earn, capacity_cost);
  // Only the gain is divided, and after the rounding, so it can be a fraction; the payment stays
  // whole.
  return {taken / 3, paid};
}

constexpr Method kMethods[] = {
    {1, Callable<fund_convert_fetch>("fund_convert_fetch")},
    {2, Callable<fund_convert_purchase>("fund_convert_purchase")},
    {3, Callable<fund_convert_rob>("fund_convert_rob")},
    {4, Callable<fund_convert_action>("fund_convert_action")},
    {5, Callable<fund_convert_quota_purchase>("fund_convert_quota_purchase")},
    {6, Callable<fund_convert_quota_exchange>("fund_convert_quota_exchange")},
    {7, Callable<fund_convert_ten_thousand_purchase>("fund_convert_ten_thousand_purchase")},
    {8, Callable<fund_convert_revenage>("fund_convert_revenage")},
};

constexpr Function kOthers[] = {
    Callable<fund_convert_ratio_fetch>("fund_convert_ratio_fetch"),
    Callable<action_to_second>("_action_to_second"),
    Callable<PriceOfTime>("action_accelerate_base"),
};

}  // namespace

const FormulaModule kFundExchangeRule{"ruleFunction/FundExchangeRule", "__fund_exchange_execute",
                                      kMethods, kOthers};

}  // namespace sortie::rules
