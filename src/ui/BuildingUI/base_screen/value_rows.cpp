/*
 * Turns a building's funds into panel rows, up to two for each fund: one for its cap and one for
 * its output, both read at the building's present level. If the list holds a fund from the grouped
 * set, it is first thinned so that funds with the same numbers share their rows, and the rows then
 * carry group words. Name() chooses between those words and the fund's own name.
 */
#include "ui/BuildingUI/base_screen/value_rows.h"

#include <algorithm>

#include "base/lists.h"
#include "host/crafts.h"
#include "host/funds.h"
#include "host/texts.h"

namespace sortie::building_ui {
namespace {

constexpr Fund kUnlistedFund = 13;
constexpr Fund kGroupedFunds[] = {5011, 5012, 5013, 5014, 5015, 5016, 5018, 5019};

double PresentValue(Id property, Craft building) {
  return GetPropertyValueByCraft(property, building, GetCraftLv(building));
}

// Keeps the funds that bring a value not seen yet. Caps and outputs count as one pool.
IdList WithoutRepeats(Craft building, const IdList& funds) {
  std::vector<double> seen;
  IdList kept;
  for (const Fund fund : funds) {
    const std::size_t known = seen.size();
    for (const Id property : {getFundBoundProperty(fund), GetFundSpeedProperty(fund)}) {
      const double value = PresentValue(property, building);
      AddOnce(seen, value);
    }
    // With 100 and 20 already seen, a fund of cap 20 and output 100 adds nothing and is dropped,
    // while one of cap 100 and output 30 is kept with both its values.
    if (seen.size() > known) kept.push_back(fund);
  }
  return kept;
}

}  // namespace

std::string ValueRow::Name() const {
  return Grouped() ? GetClientShow(group_words) : GetFundName(fund);
}

std::vector<ValueRow> ValueRows(Craft building, IdList funds, bool (*listed)(Fund)) {
  std::erase(funds, kUnlistedFund);
  const bool grouped =
      std::ranges::any_of(funds, [](Fund fund) { return Contains(kGroupedFunds, fund); });
  if (grouped) funds = WithoutRepeats(building, funds);

  std::vector<ValueRow> rows;
  Text storage_words = "BaseLevelUp011";
  for (Id position = 0; const Fund fund : funds) {
    // Counted before the check below, so a fund the panel does not list still uses up its number.
    ++position;
    if (!listed(fund)) continue;
    const Id cap = getFundBoundProperty(fund);
    if (const double value = PresentValue(cap, building);
        value > 0 && !Contains(kOutputOnlyFunds, fund)) {
      rows.push_back(
          {ValueRow::kStorage, fund, position, cap, value, grouped ? storage_words : ""});
      // Changed only once a storage row is in, so the first such row gets the 011 words and later
      // ones the 012 words.
      storage_words = "BaseLevelUp012";
    }
    const Id output = GetFundSpeedProperty(fund);
    if (const double value = PresentValue(output, building); value > 0)
      rows.push_back(
          {ValueRow::kOutput, fund, position, output, value, grouped ? "BaseLevelUp013" : ""});
  }
  return rows;
}

}  // namespace sortie::building_ui
