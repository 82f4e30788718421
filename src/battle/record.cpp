/*
 * Pairs up the record's actions, collects its hits and grades their damage in whole percents.
 */
#include "battle/record.h"

#include <cmath>
#include <limits>

namespace sortie::battle {

std::vector<Stretch> ActionsIn(Stretch stretch) {
  const ProgressList begins = stretch.Entries(kActionBeginEntry);
  const ProgressList ends = stretch.Entries(kActionEndEntry);
  std::vector<Stretch> actions;
  // Stops at the shorter list, so unmatched entries at the end of the longer one are dropped.
  for (std::size_t i = 0; i < begins.size() && i < ends.size(); ++i) {
    actions.push_back({begins[i], ends[i]});
  }
  return actions;
}

Text Hit::DamageState() const {
  if (damage() <= 0) return "";
  const double share_left =
      Share(hp_after(), GetCompetitionRoleAttribute(target(), attribute::kMaxHp));
  return share_left <= 25 ? "Huge" : "Little";
}

double Hit::Share(double part, double whole) {
  if (whole == 0) return part > 0 ? std::numeric_limits<double>::infinity() : 0;
  // Rounding down affects the limits: 599 of 1000 is 59 and misses a limit of 60, while 259 left
  // of 1000 is 25 and still counts as "Huge".
  return std::floor(100 * part / whole);
}

std::vector<Hit> HitsIn(Stretch stretch, EntryType type) {
  std::vector<Hit> hits;
  for (const Progress position : stretch.Entries(type)) hits.push_back({position});
  return hits;
}

}  // namespace sortie::battle
