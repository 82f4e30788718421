/*
 * Compares a price with what the player owns and, when the fund falls short, picks one of three
 * answers: the diamond message, a toast about the cap, or the lack-money dialog. CheckPurchase
 * makes that choice and passes the last case to RequestMissingFund. The details travel through
 * shared globals and message parameters, so these are filled before the message is sent.
 */
#include "ui/purchase.h"

#include "host/messages.h"
#include "host/texts.h"
#include "kit/requests.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"

namespace sortie::ui {
namespace {

// How the dialog knows where a request comes from.
Text LocationOf(Purchase purchase) {
  switch (purchase) {
    case Purchase::kAcceleration:
      return "DEVELOP_ACC";
    case Purchase::kUpgrade:
      return "LVUP_BUILDING";
    case Purchase::kHarbourGood:
      return "HARBOUR_BUY";
    case Purchase::kHarbourRefresh:
      return "HARBOUR_REFRESH";
    case Purchase::kHarbourBuyAll:
      return "HARBOUR_BUYALL_REFRESH";
    case Purchase::kDummyBattle:
      return "DUMMY_BATTLE";
  }
  return "";
}

}  // namespace

Price FirstPrice(const ResourceList& costs) {
  // front() on an empty list is undefined, so this test has to come first.
  if (costs.empty()) return {};
  return {GetFundFromResourceStruct(costs.front()), GetValueFromResourceStruct(costs.front())};
}

ResourceList CostsOf(ProduceRule rule) { return GetProduceLineConsume(rule, kFundKind, kMetOrNot); }

Node PriceLabel(Text name, Text parent, const Price& price, double size) {
  const Node label = Label(0, name, parent, IntToString(price.amount), size);
  if (!price.Affordable()) label.Colour(kShortfallColour);
  return label;
}

std::string AboveCapText(const Price& price) {
  return GetClientShow("LackMoneyInfo006", {IntToString(price.amount), GetFundName(price.fund)});
}

void RequestMissingFund(Purchase purchase, const Price& price, ProduceRule rule) {
  // A price of 500 with 320 owned gives 180. Coming from CheckPurchase the result is above 0,
  // because affordable prices have already returned.
  const double missing = price.amount - getFundValue(price.fund);
  global::LACKMONEY_NUM.Set(missing);
  global::LACKMONEY_MONEY.Set(price.fund);
  // A dummy battle leaves the rule of an earlier request in place.
  if (purchase != Purchase::kDummyBattle) global::LACKMONEY_PRODUCE.Set(rule);
  global::LACKMONEY_LOCATION.Set(LocationOf(purchase));
  // Only the missing part is converted to diamonds, not the whole price.
  global::LACKMONEY_PRICE.Set(GetBuyFundNeedDiamondValueNew(price.fund, missing));

  const std::string fund_name = GetFundName(price.fund);
  param::Title.Set(GetClientShow("LackMoneyInfo001", {fund_name}));
  param::Text.Set(GetClientShow("LackMoneyInfo002", {IntToString(missing), fund_name}));
  SendMessageForUIDelay(0, UI_LACK_MONEY_DIALOG);
}

bool CheckPurchase(Purchase purchase, const Price& price, ProduceRule rule) {
  if (price.Affordable()) return true;
  // An upgrade treats diamonds as it does any other fund.
  if (price.fund == kDiamonds && purchase != Purchase::kUpgrade) {
    SendMessageForUIDelay(0, UI_LACK_DIAMOND);
  } else if (price.AboveCap()) {
    // With a cap of 1000, a price of 1200 ends here. A price of exactly 1000 still gets the
    // dialog.
    ShowToast(AboveCapText(price));
  } else {
    RequestMissingFund(purchase, price, rule);
  }
  return false;
}

void OrderRule(ProduceRule rule) {
  param::ProduceLine.Set(rule);
  SendMessageToCityDelay(0, CITY_CREATE_PRODUCE_LINE);
}

}  // namespace sortie::ui
