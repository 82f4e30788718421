// Taking from the player and giving to them. Every change reports itself.
#pragma once

#include "headless/game/game.h"

namespace sortie::headless {

inline constexpr Text kLackOfFunds = "error_fund_not_enough";

void AddFund(Fund fund, double amount);
void AddCardExp(Card card, double experience);
void AddTone(Card card, double amount);

// Takes the costs if the demands are met and all of them can be paid; a cooldown among them starts.
// Otherwise takes nothing and answers the error code, and reports FundNotEnough for a lack of
// funds. An entry that names no card is about `card`.
Text Charge(const ResourceList& demands, const ResourceList& costs, Card card = 0);
inline bool Spend(Fund fund, double amount) {
  return Charge({}, {{kFundKind, fund, amount}}).empty();
}

// A cooldown among the awards starts, or with a negative value loses that many seconds.
void Grant(const ResourceList& awards, Card card = 0);

ResourceList Multiplied(ResourceList entries, double times);
Box Boxed(const ResourceList& entries);

}  // namespace sortie::headless
