// Prices, and what the player is told or offered when a fund falls short.
#pragma once

#include "host/funds.h"
#include "host/production.h"
#include "kit/node.h"

namespace sortie::ui {

struct Price {
  Fund fund = kNoFund;
  double amount = 0;

  bool Affordable() const { return amount <= getFundValue(fund); }
  // Not even a full store would pay for it.
  bool AboveCap() const { return getFundBoundValue(fund) < amount; }
};

// Only the first entry of a cost list counts. An empty list gives no fund and 0.
Price FirstPrice(const ResourceList& costs);
ResourceList CostsOf(ProduceRule rule);
inline Price PriceOf(ProduceRule rule) { return FirstPrice(CostsOf(rule)); }

// The amount in digits, in the warning colour when the player owns less.
Node PriceLabel(Text name, Text parent, const Price& price, double size);
// Tells that the price is above the fund's cap.
std::string AboveCapText(const Price& price);

// The places that can run short of a fund.
enum class Purchase {
  kAcceleration,
  kUpgrade,
  kHarbourGood,
  kHarbourRefresh,
  kHarbourBuyAll,
  kDummyBattle,
};

// Opens the host's lack-money dialog, which sells what is missing of the price for diamonds.
// `rule` is what the money is for.
void RequestMissingFund(Purchase purchase, const Price& price, ProduceRule rule = 0);

// Whether the purchase may go ahead. If not, the player has been told why or offered the rest.
bool CheckPurchase(Purchase purchase, const Price& price, ProduceRule rule = 0);

// Has the city relay start the rule.
void OrderRule(ProduceRule rule);

}  // namespace sortie::ui
