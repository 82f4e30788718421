/*
 * Passes purchases and fund conversions on to the host and tells the screens how they ended. The
 * Buy and Convert functions read their ids and amounts from the param boxes or the event params.
 * The Report functions ask the host what was obtained, store it in a box and then send.
 * CurrentProduce ties a purchase to its production rule.
 */
#include "base/lists.h"
#include "host/funds.h"
#include "host/production.h"
#include "relay/city/handlers.h"

namespace sortie::city {
namespace {

// The funds that an automatic run can run out of, and where it then says the player is.
constexpr std::pair<Fund, Text> kAutoPlayFunds[] = {{8, "PASS_AUTO_PLAY"}, {4, "AP_AUTO_PLAY"}};

// The rule is set first, so that it is in place while the purchase runs.
void BuyWithItsRule(Commodity commodity) {
  global::CurrentProduce.Set(First(GetCommodityToProduceLineID(commodity)));
  BuyCommodity(commodity);
}

void ResumeAutoPlay(Fund bought) {
  // A copy, because a match overwrites the box while the loop still compares.
  const std::string location = global::LACKMONEY_LOCATION.String();
  for (const auto& [fund, waiting_at] : kAutoPlayFunds) {
    // Fund and location must belong to the same row: fund 8 with "AP_AUTO_PLAY" resumes nothing.
    if (bought != fund || location != waiting_at) continue;
    SendMessageToUI(UI_AUTO_PLAY_FUNDS_CONVERTED);
    global::LACKMONEY_LOCATION.Set("");
  }
}

}  // namespace

void BuyListedCommodity() { BuyWithItsRule(First(GetCityCustomEventParams()).Int()); }

void BuyNamedCommodity() { BuyWithItsRule(param::Produceline.Int()); }

// The diamonds are still there after the call: a purchase is paid when the host answers it.
void BuyCommodity26() {
  constexpr Commodity kCommodity = 26;
  BuyCommodity(kCommodity);
  // Holding exactly the price is enough. When short, CurrentProduce stays as it was.
  if (GetCommodityPrice(kCommodity) > getFundValue(kDiamonds)) {
    return SendMessageToUI(UI_LACK_DIAMOND);
  }
  global::CurrentProduce.Set(param::Produceline.Get());
  SendMessageToUI(UI_COMMODITY_26_AFFORDABLE, {param::Produceline.Int(), "Produce"});
}

void ConvertDiamonds() {
  GatherFundByConvert(kDiamonds, param::Price.Number(), {param::Money.Int()}, false,
                      param::Num.Number(), false);
  SendMessageToUI(UI_DIAMOND_CONVERSION_SENT);
}

void BuyCardTone() {
  ConvertToneNeedFund(param::Card_ID.Int(), 7, param::Price.Number(), kMoney, param::Num.Number());
}

void ReportConversion() {
  const Fund bought = getCurFundType();
  param::param.Set(1);
  SendMessageToUI(UI_ACQUISITION_REFRESH);
  // Money carries the fund's id here, not an amount.
  param::Money.Set(bought);
  SendMessageToUI(UI_FUND_CONVERTED);
  ResumeAutoPlay(bought);
  if (bought == 8) SendMessageToUI(UI_FUND_8_CONVERTED);
  if (bought == kMoney) SendMessageToUI(UI_FUND_1_CONVERTED);
}

void ReportTaggedConversion() {
  param::Money.Set(getCurFundType());
  SendMessageToUI(UI_TAGGED_FUND_CONVERTED);
}

void ReportBoughtTone() {
  param::Card_ID.Set(GetCurNewCard());
  SendMessageToUI(UI_CARD_TONE_BOUGHT);
}

}  // namespace sortie::city
