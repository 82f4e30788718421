/*
 * Gathers who scouted and with what value in two parallel lists: OBSERVE_ROLE_ARRAY and
 * OBSERVE_ROLEDAMAGE_ARRAY match by index, so they must grow and shrink together. RecordScouting
 * appends at most one pair a call, MergeScouting reduces the pairs to one per scout, and
 * ResetScouting puts all the shared globals back to their starting state. The target list is
 * separate and goes by the scout's unit number.
 */
#include "battle/Competition/scouting.h"

#include <numeric>

#include "base/lists.h"
#include "battle/Competition/look_ahead.h"
#include "protocol/globals.h"

namespace sortie::competition {
namespace {

constexpr Id kObservationSlots = 15;
constexpr double kExposureHeadroom = 1.6;

double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

void FillObservationSlot(Unit scout, const IdList& scouted, const std::vector<double>& values) {
  BoxList slots = global::OBSERVE_TARGET_LIST.List();
  // Unit numbers count from 1, so the 15 empty slots serve units 1 to 15, and a number beyond the
  // list is dropped silently. A second record for the same scout replaces the first.
  if (scout < 1 || scout > GetArraySize(slots)) return;
  slots[static_cast<std::size_t>(scout - 1)] = BoxList{Box(scouted), Box(values)};
  global::OBSERVE_TARGET_LIST.Set(slots);
}

}  // namespace

BoxList EmptyObservationSlots() { return BoxList(kObservationSlots, Box(BoxList{})); }

void ResetScouting() {
  global::OBSERVE_ROLE_ARRAY.Set(BoxList{});
  global::OBSERVE_ROLEDAMAGE_ARRAY.Set(BoxList{});
  global::OBSERVE_ATTRI_LIMIT.Set(0);
  global::OBSERVE_CURRENT_ROLE.Set(kNoUnit);
  global::OBSERVE_TARGET_LIST.Set(EmptyObservationSlots());
}

void RecordScouting() {
  const auto action = RestOfAction();
  if (!action) return;
  const std::vector<battle::Hit> hits = battle::HitsIn(*action);
  const Unit scout = First(hits).attacker();
  // Later hits of the same action find their scout already current and stop here, so the action is
  // not recorded twice.
  if (scout == global::OBSERVE_CURRENT_ROLE.Int()) return;
  global::OBSERVE_CURRENT_ROLE.Set(scout);
  global::OBSERVE_ROLE_ARRAY.Append(scout);

  IdList scouted;
  std::vector<double> values;
  for (const battle::Hit& hit : hits) {
    // A scout whose hits are all filtered out stays recorded, with empty lists and a mean of 0.
    if (!hit.Is(kScoutingHit) || hit.damage() <= 0) continue;
    scouted.push_back(hit.target());
    values.push_back(hit.damage());
  }
  FillObservationSlot(scout, scouted, values);
  global::OBSERVE_ROLEDAMAGE_ARRAY.Append(Mean(values));
}

void MergeScouting() {
  const IdList recorded = global::OBSERVE_ROLE_ARRAY.Ids();
  const std::vector<double> recorded_values = global::OBSERVE_ROLEDAMAGE_ARRAY.Get().Numbers();

  IdList scouts;
  std::vector<double> means;
  std::vector<double> exposure_maxima;
  for (const Unit scout : recorded) {
    if (Contains(scouts, scout)) continue;
    std::vector<double> values;
    // getValue counts from 1, hence the range of the loop. Scouts 3, 7, 3 with values 10, 20, 30
    // become 3, 7 with 20, 20.
    for (Id i = 1; i <= GetArraySize(recorded); ++i) {
      if (getValue(recorded, i) == scout) values.push_back(getValue(recorded_values, i));
    }
    scouts.push_back(scout);
    means.push_back(Mean(values));
    exposure_maxima.push_back(GetCompetitionObjectAttributeRangeMax(scout, attribute::kReveal));
  }
  global::OBSERVE_ROLE_ARRAY.Set(scouts);
  global::OBSERVE_ROLEDAMAGE_ARRAY.Set(means);
  // Maxima of 100 and 150 average 125 and give a limit of 200.
  global::OBSERVE_ATTRI_LIMIT.Set(Mean(exposure_maxima) * kExposureHeadroom);
}

}  // namespace sortie::competition
