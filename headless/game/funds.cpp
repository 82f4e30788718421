/*
 * Loads funds with the player's holdings and answers queries on amounts, limits, prices and what
 * waits to be gathered. getFundBoundValue supplies the limit that CheckGatherCapableResource
 * compares with the held amount, so a change to how a missing bound is treated also changes what
 * counts as having room.
 */
#include "host/funds.h"

#include <cmath>

#include "headless/game/reading.h"

namespace sortie::headless {

void ReadFrom(Input input, FundRow& row) {
  input.Read("name", row.name);
  input.Read("description", row.description);
  input.Read("picture", row.picture);
  input.Read("type", row.type);
  input.Read("bound", row.bound);
  input.Read("add_speed", row.add_speed);
  input.Read("diamond_price", row.diamond_price);
  input.Read("bound_property", row.bound_property);
  input.Read("speed_property", row.speed_property);
  input.Read("amount", row.amount);
  input.Read("stored", row.stored);
  input.Read("ever_obtained", row.ever_obtained);
  // Holding some of a fund proves that it was obtained, even if the input does not say so. The |=
  // keeps a flag that is already true when the amount is 0.
  row.ever_obtained |= row.amount > 0;
}

namespace {

const WorldSection kFunds("funds", ReadRows<&Game::funds>);

}  // namespace

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

std::string GetFundName(Fund fund) { return TheGame().funds[fund].name; }
std::string GetFundAchievementDescription(Fund fund) { return TheGame().funds[fund].description; }
std::string GetFundResource(Fund fund, Id variant) {
  return TheGame().funds[fund].picture.At(variant);
}
Id GetFundType(Fund fund) { return TheGame().funds[fund].type; }
IdList GetRoleFundTags(Fund fund, const IdList& filter) {
  return TheGame().funds.TagsOf(fund, filter);
}
IdList GetRoleFundFromTag(Tag tag) { return TheGame().funds.WithTag(tag); }

double getFundValue(Fund fund) { return TheGame().funds[fund].amount; }
double GetFundAddSpeed(Fund fund) { return TheGame().funds[fund].add_speed; }
Id getFundBoundProperty(Fund fund) { return TheGame().funds[fund].bound_property; }
Id GetFundSpeedProperty(Fund fund) { return TheGame().funds[fund].speed_property; }

double getFundBoundValue(Fund fund) {
  constexpr double kAmple = 999'999'999;
  const double bound = TheGame().funds[fund].bound;
  // A bound of 0 on a fund in the table means that no limit was given, so it gets kAmple; a fund
  // that is not in the table keeps 0.
  return bound == 0 && TheGame().funds.Has(fund) ? kAmple : bound;
}

bool CheckFundEverGet(Fund fund) {
  // The amount is tested again because it may have risen since the row was read.
  return TheGame().funds[fund].ever_obtained || getFundValue(fund) > 0;
}

double GetBuyFundNeedDiamondValueNew(Fund fund, double amount) {
  // A negative amount costs nothing, and a fraction is rounded up: 7 units at 0.5 come to 3.5, so
  // 4 diamonds.
  return std::ceil(std::max(amount, 0.0) * TheGame().funds[fund].diamond_price);
}

ResourceList CheckGatherCapableResource(const IdList& funds, bool stored_only,
                                        bool with_room_only) {
  ResourceList entries;
  for (const Fund fund : funds) {
    const double stored = TheGame().funds[fund].stored;
    if (stored_only && stored <= 0) continue;
    if (with_room_only && getFundValue(fund) >= getFundBoundValue(fund)) continue;
    // The entry carries all that is stored, not just what fits: with a bound of 100, 90 held and
    // 50 stored, it says 50.
    entries.push_back({kFundKind, fund, stored});
  }
  return entries;
}

}  // namespace sortie::host
