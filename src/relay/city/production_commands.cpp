/*
 * Turns production commands into calls on the host: finishing an upgrade, releasing lines,
 * fetching first-use rules, and producing from chosen inputs. The two producing commands bind
 * their inputs to fixed numbers, look up a rule by tag and use the first one found, or stop if
 * there is none.
 */
#include "base/lists.h"
#include "host/production.h"
#include "protocol/game_ids.h"
#include "relay/city/handlers.h"

namespace sortie::city {
namespace {

// Each word has a rule that awards its first use; they are numbered in this order.
constexpr ProduceRule kFirstUseRules = 90000;
// The order is part of the data: moving or inserting a word shifts the rule of every word after
// it.
constexpr Text kFirstUses[] = {"DEF",       "PETLVUP",    "EVOLUTION",    "SKILLFRUIT",
                               "SKILLLVUP", "TELENTLVUP", "TELENTCHANGE", "EMAILSET"};

struct Development {
  Tag rules;
  Id armament_input;
};
constexpr Development kTankDevelopment{3300, 10};
constexpr Development kAircraftDevelopment{3304, 14};

constexpr Tag kFundInputRules = 1711;

// The false ends the hold, one call for each line; an empty list changes nothing.
void Release(ProduceRule rule, const IdList& lines) {
  for (const Id line : lines) HoldProduceOnLine(rule, line, false);
}

}  // namespace

void FinishUpgradeForRule() {
  AccelerateBuildingLvup(param::Craft.Int());
  pushAutoCreateProduceLineUpdate(param::NeedLine_ID.Int());
}

void ReleaseListedLines() { Release(param::ProduceLine.Int(), param::ProductionLine.Ids()); }

void ReleaseOccupiedLines() {
  const ProduceRule rule = param::ProduceLine.Int();
  // The host supplies the lines here, where ReleaseListedLines trusts the sender's list.
  Release(rule, GetProduceLineBeingOccupyByRule(rule));
}

void FetchFirstUseRule() {
  const Id position = PositionOf(kFirstUses, param::Type.String());
  if (position == 0) return;
  // Positions count from 1, and 0 means not found. PETLVUP is second, so its rule is 90000 + 2 - 1
  // = 90001; EMAILSET is eighth and gets 90007.
  const ProduceRule rule = kFirstUseRules + position - 1;
  const auto quests = GetProduceLineAward(rule, kQuestKind);
  // The rule is created only if it awards a quest of which the player owns none yet, so repeating
  // the use creates nothing more.
  if (!quests.empty() && GetOwnedValueAccordingResourceStruct(quests.front(), kQuestKind) == 0) {
    CreateProduceLine(rule);
  }
}

void Develop() {
  // Any building other than the aircraft generator develops by the tank rules.
  const Development& development = global::CURRENT_BUILDING_ID.Int() == kAircraftGenerator
                                       ? kAircraftDevelopment
                                       : kTankDevelopment;
  std::vector<double> formula = global::MONEYCOST_WITH_DEVELOP.Get().Numbers();
  // Ensures that the three amounts below exist: a shorter formula is filled up with zeros and a
  // longer one is cut.
  formula.resize(3);
  const std::vector<ProduceInput> inputs = {
      BindInputByCountValue(11, formula[0]),
      BindInputByCountValue(12, formula[1]),
      BindInputByCountValue(13, formula[2]),
      BindInputByFundConsume(development.armament_input, global::WUZHUANG_WITH_DEVELOP.Int(), 1),
  };
  const IdList rules = GetProduceRuleFromTag(development.rules);
  // Leaves before the UI hears of a start that would not happen.
  if (rules.empty()) return;
  param::LastFormula.Set(formula);
  SendMessageToUI(UI_DEVELOP_STARTED);
  CreateProduceByOccupyInputs(rules.front(), inputs, 1);
}

void ProduceFromFunds() {
  IdList funds = param::money_group.Ids();
  // Makes exactly four inputs, numbered 20 to 23. Funds {5, 8} become 5 on input 20, 8 on 21, and
  // 0 on both 22 and 23; a fifth fund would be dropped.
  funds.resize(4);
  std::vector<ProduceInput> inputs;
  Id input = 20;
  for (const Fund fund : funds) inputs.push_back(BindInputByFundConsume(input++, fund, 1));
  const IdList rules = GetProduceRuleFromTag(kFundInputRules);
  if (!rules.empty()) CreateProduceByOccupyInputs(rules.front(), inputs, 1);
}

}  // namespace sortie::city
