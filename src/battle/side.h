// The two sides of a battle. Whatever the obverse side does, the reverse side does mirrored.
#pragma once

#include "host/battle.h"

namespace sortie::battle {

struct Side {
  // The player's side, drawn on the left.
  bool obverse = true;

  // The first value on the obverse side, the second on the reverse side.
  template <class T>
  constexpr T Pick(T for_obverse, T for_reverse) const {
    return obverse ? for_obverse : for_reverse;
  }

  // The sign of x toward the enemy.
  constexpr double direction() const { return Pick(1.0, -1.0); }
  constexpr Text colour() const { return Pick<Text>("IC_003", "IC_029"); }
  constexpr Side Opposite() const { return {!obverse}; }

  friend constexpr bool operator==(Side, Side) = default;
};

inline constexpr Side kObverse{true};
inline constexpr Side kReverse{false};

inline Side SideOf(Unit unit) { return {GetCompetitionUnuitGroup(unit) == 0}; }

// The units with a place on that side of the board, in the host's order.
IdList UnitsOf(Side side);

}  // namespace sortie::battle
