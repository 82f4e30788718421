// The figures of the combat-data panel, counted from the battle's record.
#pragma once

#include <optional>

#include "battle/side.h"

namespace sortie::competition_effect {

// A tab of the panel, and a value of `SETTLETYPE`.
struct CombatView {
  Text word;
  Text caption_key;
  battle::Side side;
  // It counts the hits that the side's units dealt, or else those that they took.
  bool dealt;
};
inline constexpr CombatView kCombatViews[] = {
    {"We_Attack", "BattleStatistics011", battle::kObverse, true},
    {"We_Defence", "BattleStatistics012", battle::kObverse, false},
    {"Enemy_Attack", "BattleStatistics013", battle::kReverse, true},
    {"Enemy_Defence", "BattleStatistics014", battle::kReverse, false},
};
// Null when `SETTLETYPE` names none.
const CombatView* SelectedView();

struct Tally {
  Unit unit = kNoUnit;
  bool survived = true;
  // Misses count in these two.
  double damage = 0;
  double hits = 0;
  double landed = 0;
  double ricochets = 0;
  double firepower = 0;
  double fatal = 0;

  // Damage, hits, landed hits, the ricochet line if there are any, rate and fatal hits.
  TextList Texts() const;
};

// One for each unit of the side, in slot order. With an `opponent`, only the hits between that unit
// and the side's units count.
std::vector<Tally> TallySide(battle::Side side, bool dealt,
                             std::optional<Unit> opponent = std::nullopt);

}  // namespace sortie::competition_effect
