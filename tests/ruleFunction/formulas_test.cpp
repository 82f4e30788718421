/*
 * Calls rule formulas by script path and function name and compares their results with fixed rows.
 * A row holds the arguments first and the expected values second; an empty second list is a
 * refusal, which is not the same as an error. ExpectCalls runs the tables, while the chance-based
 * rule is called directly a thousand times and judged by its tally.
 */
#include <map>

#include "base/numbers.h"
#include "tests/support/call_tables.h"

namespace sortie {
namespace {

// The rows for this rule pin its rounding. With method 1 and ratio 150, paying 50 buys 75, but
// filling a room of 100 costs 66.7 and is charged as 67. With method 5 and ratio 4, a limit of 30
// buys 7 whole units and is still charged in full.
constexpr Text kFunds = "ruleFunction/FundExchangeRule";
constexpr Text kScores = "ruleFunction/ScoreScrambleRule";
constexpr Text kPeriods = "ruleFunction/PeriodTimingRule";
constexpr Text kTime = "ruleFunction/TimeAccelerateRule";
constexpr Text kLocks = "ruleFunction/WeightLockRatioRule";
constexpr Text kAttributes = "ruleFunction/AttributeManager";
constexpr double kDay = 86400;

// clang-format off
TEST(RuleFormulas, FundExchange) {
  // Method, ratio, amount wanted, room, most to pay.
  ExpectCalls(kFunds, "__fund_exchange_execute", {
      {{1, 150, 1, 100, 50}, {75, 50}},
      {{1, 150, 1, 100, 100}, {100, 67}},
      {{2, 100, 0}, {0, 0}},
      {{2, 100, 100}, {100, 1}},
      {{2, 100, 101}, {101, 2}},
      {{2, 100, 5000}, {5000, 14}},
      {{2, 100, 55'000'000}, {55'000'000, 9000}},
      {{2, 100, 9e9}, {9e9, 15000}},
      {{2, 200, 200}, {200, 1}},
      {{2, 200, 201}, {201, 2}},
      {{3, 15, 1, 1, 70}, {10, 10}},
      {{4, 100, 1}, {1, 1}},
      {{4, 100, 100}, {100, 20}},
      {{4, 100, 72000}, {}},
      {{5, 4, 10, 99, 100}, {10, 40}},
      {{5, 4, 99, 99, 30}, {7, 30}},
      {{6, 4, 99, 10, 100}, {10, 3}},
      {{7, 20, 1200, 9999, 100}, {1200, 3}},
      {{8, 15, 1, 1, 70}, {10.0 / 3, 10}},
  });
}

// Each row expects two numbers. Method 1 moves both, methods 2, 5 and 6 leave the first at zero,
// and methods 3 and 4 leave the second at zero.
TEST(RuleFormulas, ChallengeScores) {
  // Method, base, both scores, both places, won, assessment, number of places.
  ExpectCalls(kScores, "__ranking_scramble_execute", {
      {{1, 30, 0, 0, 0, 0, true, 100, 100}, {30, -34}},
      {{1, 30, 100, 100, 10, 10, true, 50, 100}, {9, -10}},
      {{1, 9000, 400, 700, 90, 30, true, 80, 200}, {25085, -24659}},
      {{1, 9000, 400, 700, 90, 30, false, 20, 200}, {-1205, 1630}},
      {{1, 9000, 700, 400, 30, 90, true, 80, 200}, {1572, -1191}},
      {{1, 9000, 700, 400, 30, 90, false, 20, 200}, {-25267, 25648}},
      {{2, 30, 0, 0, 0, 0, false, 0, 100}, {0, 10}},
      {{2, 30, 0, 0, 0, 0, true, 50, 100}, {0, 49}},
      {{2, 9000, 400, 700, 90, 30, true, 80, 200}, {0, 4169}},
      {{3, 10000, 100, 100, 0, 0, false, 25, 100}, {47.5, 0}},
      {{3, 9000, 400, 700, 90, 30, true, 80, 200}, {238, 0}},
      {{3, 10000, 0, 0, 0, 0, true, 100, 100}, {0, 0}},
      {{4, 10000, 100, 100, 0, 0, true, 100, 100}, {100, 0}},
      {{4, 9000, 400, 700, 90, 30, false, 20, 200}, {417, 0}},
      {{4, 10000, 0, 0, 0, 0, true, 100, 100}, {0, 0}},
      {{5, 30, 10, 10, 0, 0, true, 70, 100}, {0, 18}},
      {{5, 9000, 400, 700, 90, 30, false, 20, 200}, {0, 5559}},
      {{6, 9000, 700, 400, 30, 90, true, 80, 200}, {0, 5444}},
      {{6, 9000, 700, 400, 30, 90, false, 80, 200}, {0, 0}},
  });
}

TEST(RuleFormulas, PeriodsAndOpeningDays) {
  // The arguments are method, period, start and current time. With period 60 and start 5, time 64
  // still belongs to the period begun at 5, while 65 opens the next. A zero period behaves like
  // ONCE and gives -1 as its length.
  ExpectCalls(kPeriods, "__period_timing_execute", {
      {{"ONCE", 60, 5, 500}, {5, -1}},
      {{2, 0, 5, 500}, {5, -1}},
      {{2, 60, 5, 64}, {5, 60}},
      {{"PERIOD", 60, 5, 65}, {65, 60}},
      {{2, 60, 5, -100}, {5, 60}},
  });
  // Day 4.5 lies inside an open day, so that day's own start is returned; day 5.5 is closed, so
  // the next opening, day 7, is.
  ExpectCalls(kPeriods, "period_timing_101", {
      {{0, 0, 8 * kDay}, {9 * kDay, kDay}},
      {{0, 0, 4.5 * kDay}, {4 * kDay, kDay}},
      {{0, 0, 5.5 * kDay}, {7 * kDay, kDay}},
  });
  ExpectCalls(kPeriods, "period_timing_102", {
      {{0, kDay, 2 * kDay}, {4 * kDay, kDay}},
      {{0, kDay, 5 * kDay}, {6 * kDay, kDay}},
  });
  ExpectCalls(kPeriods, "period_timing_103", {
      {{0, 0, 0.5 * kDay}, {kDay, kDay}},
      {{0, 0, 2.5 * kDay}, {6 * kDay, kDay}},
      {{0, 900, 899}, {900, kDay}},
  });
}

TEST(RuleFormulas, TimeLocksAndAttributes) {
  // Method 2 counts whole hours, so 3601 seconds become two. Method 1 refuses exactly 30 days but
  // accepts one second less.
  ExpectCalls(kTime, "__time_accelerate_execute", {
      {{1, 0}, {0, 0}},
      {{1, 30}, {60, 1}},
      {{1, 61}, {246, 2}},
      {{1, 3601}, {3945, 21}},
      {{1, 7 * kDay}, {7 * kDay, 1000}},
      {{1, 30 * kDay - 1}, {30 * kDay, 3825}},
      {{1, 30 * kDay}, {}},
      {{2, 3600}, {3600, 1}},
      {{2, 3601}, {7200, 2}},
  });
  ExpectCalls(kTime, "produce_accelerate_fix", {{{777, 5}, {777, 1}}});
  ExpectCalls(kLocks, "__weight_lock_ratio_execute", {
      {{1, 100, List({}), List({0, 0})}, {0}},
      {{1, 50, List({0, 3}), List({1})}, {4.75}},
      {{1, 100, List({0}), List({})}, {}},
  });

  Table params({10, 2.5, 3});
  params.Store(101, 2500);
  params.Store(102, 3);
  // The values 10, 2.5 and 3 act as base, step and first level: level 6 gives 10 + 2.5 * (6 - 3) =
  // 17.5, and level 2 gives zero. Method 101 turns 2500 into 2.5, to which method 100 adds the 3
  // stored at 102.
  ExpectCalls(kAttributes, "__attribute_functions_execute", {
      {{1, 2, params}, {0}},
      {{1, 3, params}, {10}},
      {{1, 6, params}, {17.5}},
      {{100, 10, params}, {5.5}},
      {{101, 10, params}, {2.5}},
  });
}
// clang-format on

TEST(RuleFormulas, HomingSparesTheTopPlacesAndMovesOthersByChance) {
  SeedRandom(1);
  const auto tally = [](const Values& arguments) {
    std::map<double, int> counts;
    for (int i = 0; i < 1000; ++i) {
      ++counts
          [*CallByName(kScores, "__ranking_scramble_execute", arguments).values.at(1).As<double>()];
    }
    return counts;
  };
  EXPECT_EQ(tally({7, 3, 0, 12, 0, 49, true, 100, 1000})[0], 1000);
  EXPECT_EQ(tally({7, 3, 0, 12, 0, 99, false, 100, 1000})[0], 1000);
  // An even chance over 1000 draws has a standard deviation near 16, so 60 allows almost four. A
  // result that never occurred reads as a count of zero, because the map creates the missing key.
  EXPECT_NEAR(tally({7, 3, 0, 12, 0, 99, true, 100, 1000})[-4], 500, 60);
  EXPECT_NEAR(tally({7, 30, 1000, 500, 0, 899, true, 100, 1000})[72], 944, 30);
}

TEST(RuleFormulas, AnUnknownMethodIsAnErrorAndNotARefusal) {
  for (const Values& arguments : {Values{101, 0, 0, 0}, Values{""}, Values{}}) {
    EXPECT_NE(CallByName(kPeriods, "__period_timing_execute", arguments).error, "");
  }
  EXPECT_NE(CallByName(kAttributes, "__attribute_functions_execute", {100, 1, List({})}).error, "");
}

}  // namespace
}  // namespace sortie
