// Commands on buildings, production and funds. None has a result: the host judges a command after
// the calling handler has returned, in call order, and answers with events.
#pragma once

#include "host/production.h"
#include "host/shop.h"

namespace sortie::host {

// Buildings.
void SelectBuilding(Craft building);
void CancelSelectBuilding();
void LvUpCurBuilding();
void CancelBuildingLvup(Craft building);
// Ends the upgrade early, for diamonds.
void AccelerateBuildingLvup(Craft building);
// Chooses the funds that the building produces and stores.
void ResetBuildingGatherFunds(Craft building, const IdList& funds);
// Collect what one building stores, or these funds from every building.
void GatherCraftFund(Craft building);
void GatherFundInList(const IdList& funds);

// Starting a rule answers with ProduceLineLaunchResult, or ProduceLineNotEnough when no product
// line is free. ProduceLineStatusChanged follows every change, ProduceLineCompleted the end.
void CreateProduceLine(ProduceRule rule);
void CreateProduceLineFromCraft(ProduceRule rule, Craft building);
void CreateProduceOnLine(ProduceRule rule, ProductLine line);
void CreateProduceWithMultiply(ProduceRule rule, Id times);
// Start the rule as soon as it can start, or when an upgrade has ended.
void pushAutoCreateProduceLine(ProduceRule rule);
void pushAutoCreateProduceLineUpdate(ProduceRule rule);

// What the player puts into one of a rule's numbered inputs.
struct ProduceInput {
  Id input = 0;
  Fund fund = kNoFund;
  double amount = 0;
};
ProduceInput BindInputByCountValue(Id input, double amount);
ProduceInput BindInputByFundConsume(Id input, Fund fund, double amount);
void CreateProduceByOccupyInputs(ProduceRule rule, const std::vector<ProduceInput>& inputs,
                                 Id times);

// Cancel a running rule.
void RemoveProduceRule(ProduceRule rule);
void RemoveProduceRuleByCraft(ProduceRule rule, Craft building);
void RemoveProduceOnLine(ProduceRule rule, ProductLine line);
// End a running rule early, for diamonds.
void AccelerateProduceRule(ProduceRule rule);
void AccelerateCraftProduceLine(ProduceRule rule, Craft building);
void AccelerateProduceOnLine(ProduceRule rule, ProductLine line);
// Takes the time of one accelerate rule off a running rule.
void AccelerateProduceByRule(ProduceRule rule, AccelerateRule accelerate_rule);
// Keeps a rule on its line when its time is up, or with `hold` false lets it go.
void HoldProduceOnLine(ProduceRule rule, ProductLine line, bool hold);

// Purchases. One that the player cannot pay answers with FundNotEnough.
void BuyFundNeedDiamond(double price, Fund fund, double amount);
void BuyCommodity(Commodity commodity);
// Answers with ConvertForFundOverWithTag. The layer passes false for both options.
void GatherFundByConvert(Fund paid_in, double price, const IdList& funds, bool first_option,
                         double amount, bool second_option);
// Buys tone for a card and answers with ConvertForToneOverWithTag.
void ConvertToneNeedFund(Card card, Id tone, double price, Fund paid_in, double amount);

// The selected building, 0 for none.
Craft GetCurCarftByBuilding();

// These describe the event being handled.
ProduceRule GetCurrentProduceRule();
IdList GetCurrentProduceLines();
// The rule that found no free line, and the building whose upgrade must end to free one.
ProduceRule GetCurProduceLineNotEnoughProduceLine();
Craft GetCurProduceLineNotEnoughWantFinishProduceLine();
ResourceList GetCurGatherResourceList();
// The fund converted into, and the card whose tone was bought.
Fund getCurFundType();
Card GetCurNewCard();
ResourceList GetCurrentMailAttachment(ResourceKind kind);

}  // namespace sortie::host
