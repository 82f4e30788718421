/*
 * Finds the stretches of the record that handlers look ahead in, by searching from the current
 * progress for the entries that bound them. UpToFirst does the cutting, and DeathAhead applies it
 * twice, first to the turn and then to the action.
 */
#include "battle/Competition/look_ahead.h"

namespace sortie::competition {
namespace {

using battle::Stretch;

std::optional<Stretch> UpToFirst(EntryType bound, Stretch within) {
  const ProgressList bounds = within.Entries(bound);
  if (bounds.empty()) return std::nullopt;
  return Stretch{within.from, bounds.front()};
}

}  // namespace

Stretch RestOfRecord() { return {GetCompetitionCurrentProgress(), kRecordEnd}; }

std::optional<Stretch> RestOfAction() { return UpToFirst(kActionEndEntry, RestOfRecord()); }

std::optional<Stretch> NextAction() {
  const ProgressList ends = RestOfRecord().Entries(kActionEndEntry);
  // The first end closes the current action, so two are needed: with ends at 40 and 55, the next
  // action is 40 to 55.
  if (ends.size() < 2) return std::nullopt;
  return Stretch{ends[0], ends[1]};
}

std::optional<Stretch> RestOfTurn() { return UpToFirst(kTurnBeginEntry, RestOfRecord()); }

bool DeathAhead() {
  const auto turn = RestOfTurn();
  if (!turn) return false;
  // Searching within the turn keeps an action end of a later turn from counting.
  const auto action = UpToFirst(kActionEndEntry, *turn);
  return action && !action->Entries(kDeathEntry).empty();
}

}  // namespace sortie::competition
