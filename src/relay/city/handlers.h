#pragma once

#include "host/city_commands.h"
#include "protocol/globals.h"
#include "relay/forward.h"

namespace sortie::city {

// Buildings.
void ChooseGatheredFunds();
void GatherSelectedBuilding();
void GatherFunds();
void ReportGathering();

template <UiMessageId... kMessages>
void TellOfSelection() {
  param::CurrentCraft_Int.Set(GetCurCarftByBuilding());
  relay::Tell<kMessages...>();
}

// Production. A command that starts a rule leaves that rule with the host first.
template <auto kCommand, const MessageKey& kRule, const MessageKey&... kPlace>
void Start() {
  global::CurrentProduce.Set(kRule.Get());
  relay::Call<kCommand, kRule, kPlace...>();
}

void FinishUpgradeForRule();
void ReleaseListedLines();
void ReleaseOccupiedLines();
void FetchFirstUseRule();
void Develop();
void ProduceFromFunds();
void ReportStatusChange();
void ReportDevelopmentStatus();
void ReportCompletion();
void ReportWorkStarted();
void ReportFailedWork();
void ReportNoFreeLine();

// Funds. Those of a series share a message and name themselves in its params.
template <Fund kFund>
void TellOfSeriesFund() {
  constexpr bool kFirstSeries = kFund < 6000;
  param::Money_Type.Set(kFirstSeries ? 1 : 2);
  param::Money.Set(kFund);
  SendMessageToUI(kFirstSeries ? UI_FUND_5000_SERIES_CHANGED : UI_FUND_6000_SERIES_CHANGED);
}

// Purchases. What a fund was bought for follows at once; the host keeps the two in order.
template <void (*kFollowUp)()>
void BuyFundThen() {
  BuyFundNeedDiamond(param::Price.Number(), param::Money.Int(), param::Num.Number());
  kFollowUp();
}

template <UiMessageId kMessage>
void PassOn() {
  CloneAllMessageParam();
  SendMessageToUI(kMessage);
}

void BuyListedCommodity();
void BuyNamedCommodity();
void BuyCommodity26();
void ConvertDiamonds();
void BuyCardTone();
void ReportConversion();
void ReportTaggedConversion();
void ReportBoughtTone();

namespace dormant {
void ReportStatusByWorkTags();
void ReportStatusByFormationTags();
void ReportCompletion();
void ReportWorkStarted();
void ReportMailAttachment();
}  // namespace dormant

}  // namespace sortie::city
