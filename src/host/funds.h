// Funds: currencies and items, and how much of them the player has.
#pragma once

#include "host/resources.h"

namespace sortie::host {

inline constexpr Fund kMoney = 1;
inline constexpr Fund kDiamonds = 1000;

// Fund types.
inline constexpr Id kMoneyType = 4;
inline constexpr Id kBagItemType = 5;
// Never collected from a building, and never shown.
inline constexpr Id kStoreOnlyType = 6;
inline constexpr Id kHiddenType = 8;

std::string GetFundName(Fund fund);
std::string GetFundAchievementDescription(Fund fund);
// A picture: variant 5 is the icon, 9 the one for the inside of an item frame.
std::string GetFundResource(Fund fund, Id variant);
// 5 for a bag item, 8 for a fund that is never shown.
Id GetFundType(Fund fund);
IdList GetRoleFundTags(Fund fund, const IdList& filter = {});
IdList GetRoleFundFromTag(Tag tag);

double getFundValue(Fund fund);
// The most that the player can hold.
double getFundBoundValue(Fund fund);
// What the fund regains in an hour.
double GetFundAddSpeed(Fund fund);
bool CheckFundEverGet(Fund fund);
// The player properties that hold the fund's storage cap and production speed.
Id getFundBoundProperty(Fund fund);
Id GetFundSpeedProperty(Fund fund);

// The diamonds that buy that amount.
double GetBuyFundNeedDiamondValueNew(Fund fund, double amount);
// One entry a fund, with the amount that waits in the buildings. `stored_only` leaves out the funds
// of which nothing waits, `with_room_only` those of which the player can hold no more.
ResourceList CheckGatherCapableResource(const IdList& funds, bool stored_only, bool with_room_only);

}  // namespace sortie::host
