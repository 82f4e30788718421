// The points that a ranked challenge brings its attacker and its defender.
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "ruleFunction/formulas.h"

namespace sortie::rules {
namespace {

// Margin measures upward from 50 to 100, Shortfall downward from 50 to 0.
constexpr double MIN_COURSE_ASSESS = 50;
constexpr double FULL_COURSE_ASSESS = 100;

// Scored fills this by position, so the order of the fields must follow its argument list.
struct Challenge {
  double base;
  double offense_score;
  double defence_score;
  // A smaller number is a higher place.
  double offense_ranking;
  double defence_ranking;
  bool is_offense_win;
  double course_assess;
  double places;
};

// The attacker's and the defender's. A negative number is a deduction.
using Points = std::pair<double, double>;

// By multiplying, so that every platform rounds alike.
double Power(double factor, int count) {
  double product = 1;
  while (count-- > 0) product *= factor;
  return product;
}

// From 0 at a narrow win to 1 at a perfect one.
double Margin(double assess) {
  // Clamped at the bottom only: 75 gives 0.5, 40 gives 0, and 120 would give 1.4.
  return std::max((assess - MIN_COURSE_ASSESS) / (FULL_COURSE_ASSESS - MIN_COURSE_ASSESS), 0.0);
}

// Not clamped: 25 gives 0.5 but 75 gives -0.5, which is why ranking_scramble_comfort_bounce cuts
// it off at 0.
double Shortfall(double assess) { return (MIN_COURSE_ASSESS - assess) / MIN_COURSE_ASSESS; }

// The harmonic mean, which leans toward the lower score: 100 and 300 give 150. Two zero scores
// would divide by zero, hence the test.
double MeanScore(const Challenge& c) {
  const double sum = c.offense_score + c.defence_score;
  return sum == 0 ? 0 : c.offense_score * c.defence_score * 2 / sum;
}

// Equal scores give 1; a far stronger attacker brings it down toward 0.75.
double ScoreScale(const Challenge& c) {
  return (c.defence_score + 2) * 0.25 / (c.offense_score + 2) + 0.75;
}

// Positive when the attacker is the weaker side.
double Handicap(const Challenge& c) {
  const double offense_weight = Power(c.offense_score, 4);
  const double defence_weight = Power(c.defence_score, 4);
  // The scores shift the gap in places by less than 6 percent of the defender's ranking. The added
  // 1 keeps two zero scores from dividing by zero.
  const double adjustment = c.defence_ranking * 0.06 * (defence_weight - offense_weight) /
                            (defence_weight + offense_weight + 1);
  const double offset = c.offense_ranking - c.defence_ranking + adjustment;
  const double depth = (c.defence_ranking + 1) * (c.offense_ranking + 1);
  // Counts gaps near the top for more: with both rankings at 0 the scale is 4, and it sinks toward
  // 1 further down.
  const double scale = (depth + 35) / (depth + 8);
  return offset * scale * 10 / (c.defence_ranking + c.offense_ranking + 10);
}

// How much a win is worth to a side with this handicap.
double WinWeight(double handicap, double base, double own_score, double other_score) {
  // The branches mirror each other and meet at 1: a handicap of 3 gives 4, and -3 gives a quarter.
  const double by_place = handicap >= 0 ? 1 + handicap : 1 / (1 - handicap);
  const double by_score = (base * 20 + other_score) / (base * 20 + own_score);
  // A product of 1 stays 1, while large ones level off below 10: 11 becomes 5.5.
  return by_place * by_score / (by_place * by_score * 0.1 + 0.9);
}

Points ranking_scramble_score_equal(const Challenge& c) {
  constexpr double ACCESS_RATIO = 0.75;
  const bool won = c.is_offense_win;
  // Seen from the winner's side: after a failed attack the handicap changes sign, the scores swap
  // and the assessment counts down from 100, so one formula serves both outcomes.
  const double weight = won ? WinWeight(Handicap(c), c.base, c.offense_score, c.defence_score)
                            : WinWeight(-Handicap(c), c.base, c.defence_score, c.offense_score);
  const double assess = won ? c.course_assess : FULL_COURSE_ASSESS - c.course_assess;
  // A quarter of the stake is due for any win; a margin of 0.5 brings 0.625 of it and a perfect
  // win all.
  const double stake = c.base * weight * (Margin(assess) * ACCESS_RATIO + (1 - ACCESS_RATIO));

  const double depth = (c.offense_ranking + 1) * (c.offense_ranking + c.defence_ranking) / 20;
  // Depth is 0 when both rankings are 0, which would divide by zero. Deeper down, the bonus rises
  // toward a twentieth of the base while the punishment shrinks.
  const double bonus = depth == 0 ? 0 : c.base / (20 * (depth + 10) / depth);
  const double punish = c.base / (depth + 8);
  const double gain = std::ceil(stake + bonus);
  // Negated after rounding, so a loss of 4.2 becomes -5. Gain and loss need not cancel out.
  const double loss = -std::ceil(stake + punish);
  return won ? Points{gain, loss} : Points{loss, gain};
}

Points ranking_scramble_protected_cooldown(const Challenge& c) {
  // With base 80, a failed attack gives the defender 10 at assessment 50 and 25 at 0.
  if (!c.is_offense_win) return {0, std::ceil(c.base * (Shortfall(c.course_assess) * 1.5 + 1) / 8)};
  const double by_score = 80 / (c.defence_score * c.defence_score + 100) + 0.5;
  // The last factor falls from 1.25 at a narrow win to 0.35 at a perfect one.
  return {0, std::ceil(c.base * by_score * (1.25 - Power(Margin(c.course_assess), 2) * 0.9))};
}

Points ranking_scramble_extend_bounce(const Challenge& c) {
  const double odds = Power((c.defence_score + 100) / (c.offense_score + 100), 2);
  // Even odds leave the prize as it is, and the odds can raise it by at most a quarter.
  const double prize = (MeanScore(c) * c.base / 10000) * odds / (odds * 0.8 + 0.2);
  const double standing = (c.places - c.defence_ranking) / (c.places + 1);
  const double by_place = Power(standing, 6) / (standing * 0.3 + 0.7);
  const double points = std::ceil(prize * by_place * ScoreScale(c));
  if (c.course_assess > MIN_COURSE_ASSESS) return {points, 0};
  // Scales points that are already rounded, so the result can be a fraction: 5 at assessment 25
  // becomes 2.5.
  return {points * c.course_assess / MIN_COURSE_ASSESS, 0};
}

Points ranking_scramble_comfort_bounce(const Challenge& c) {
  const double prize = MeanScore(c) * c.base / 10000;
  // Clamped before squaring, since the square of a negative shortfall would cut good results too.
  const double cut = Power(std::max(Shortfall(c.course_assess), 0.0), 2) * (c.defence_ranking + 5) /
                     (c.offense_ranking * 0.2 + c.defence_ranking + 6);
  return {std::ceil(prize * (1 - cut) * ScoreScale(c)), 0};
}

Points ranking_scramble_buff_cooldown(const Challenge& c) {
  // Effort is full from assessment 50 on and takes off 40 percent; at 25 it is 0.25 and takes off
  // 10.
  const double effort = Power(std::min(c.course_assess / MIN_COURSE_ASSESS, 1.0), 2);
  const double offense = Power(c.offense_score, 2);
  const double by_score = (offense + 20) / (Power(c.defence_score, 2) * 0.25 + offense * 0.75 + 20);
  return {0, std::ceil(c.base * by_score * (1 - effort * 0.4))};
}

Points ranking_scramble_shadow_ensure(const Challenge& c) {
  if (!c.is_offense_win) return {0, 0};
  const double margin = Power(Margin(c.course_assess), 2);
  const double depth = Power((c.defence_ranking + 1) / (c.places + 1), 3);
  const double odds = (c.defence_score * 0.3 + c.offense_score * 0.7 + 2) /
                      (c.offense_score * 0.2 + c.defence_score * 0.8 + 2);
  const double by_score = odds * odds * 15 / (c.defence_score * 0.5 + 10);
  // A perfect win removes the 0.85 part only; the parts from place and score remain.
  return {0,
          std::ceil(c.base * ((1 - margin) * 0.85 + (depth * 0.4 + 0.3) * by_score + depth * 0.2))};
}

// Now and then moves a beaten defender toward the band of places that its score suggests.
Points ranking_scramble_offline_homing(const Challenge& c) {
  constexpr double kProtectedPlaces = 50;
  const double place = c.defence_ranking;
  // The draw goes up to the defender's place, so one below 50 stays put.
  if (!c.is_offense_win || random(0, place) < kProtectedPlaces) return {0, 0};

  const double upper = std::min(c.defence_score / (c.offense_score * 0.25 + 15), 1.0);
  const double lower = std::max(
      upper - 0.05 - (c.defence_score * 0.3 / (c.offense_score * 2.5 + c.defence_score + 5)), 0.0);
  // A higher share means a better place: with 1000 places, shares of 0.8 and 0.5 give a band from
  // 250 to 550.
  const double first = std::min(c.places * (1 - upper) + kProtectedPlaces, c.places);
  const double last = std::min(c.places * (1 - lower) + kProtectedPlaces, c.places);
  // The scores must also differ by more than this in the fitting direction, or nothing moves.
  const double pull = c.base * 3;
  if (place < first && c.defence_score - pull > c.offense_score) {
    // With a pull of 30 and a band from 250, place 195 loses 6 points.
    return {0, -std::floor(pull * (first - place) / (kProtectedPlaces * 0.5 + first))};
  }
  if (place > last && c.defence_score + pull < c.offense_score) {
    return {0, std::floor(pull * (place - last) / (kProtectedPlaces * 0.5 + place))};
  }
  return {0, 0};
}

// Gathers the host's flat arguments into a Challenge; full_ranking_weight ends up as places.
template <Points (*kFormula)(const Challenge&)>
Points Scored(double raito_param, double offense_score, double defence_score,
              double offense_ranking, double defence_ranking, bool is_offense_win,
              double course_assess, double full_ranking_weight) {
  return kFormula({raito_param, offense_score, defence_score, offense_ranking, defence_ranking,
                   is_offense_win, course_assess, full_ranking_weight});
}

constexpr Method kMethods[] = {
    {1, Callable<Scored<ranking_scramble_score_equal>>("ranking_scramble_score_equal")},
    {2,
     Callable<Scored<ranking_scramble_protected_cooldown>>("ranking_scramble_protected_cooldown")},
    {3, Callable<Scored<ranking_scramble_extend_bounce>>("ranking_scramble_extend_bounce")},
    {4, Callable<Scored<ranking_scramble_comfort_bounce>>("ranking_scramble_comfort_bounce")},
    {5, Callable<Scored<ranking_scramble_buff_cooldown>>("ranking_scramble_buff_cooldown")},
    {6, Callable<Scored<ranking_scramble_shadow_ensure>>("ranking_scramble_shadow_ensure")},
    {7, Callable<Scored<ranking_scramble_offline_homing>>("ranking_scramble_offline_homing")},
};

}  // namespace

const FormulaModule kScoreScrambleRule{"ruleFunction/ScoreScrambleRule",
                                       "__ranking_scramble_execute", kMethods};

}  // namespace sortie::rules
