// Buildings and purchases.
#include "headless/commands/answers.h"
#include "headless/commands/ledger.h"
#include "headless/commands/production.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "host/city_commands.h"
#include "host/crafts.h"
#include "host/funds.h"

namespace sortie::host {

using namespace headless;

namespace {

// The number read here is the limit that Obstacle in production.cpp compares with the count of
// buildings under upgrade.
const WorldSection kBuilders("builders", [](Input count) { count.Read(Service<City>().builders); });

// Building 0 stands for no selection, so selecting and cancelling share this path, and the event's
// selector says which of the two happened.
void ChangeSelection(Craft building) {
  Service<City>().selected = building;
  Report({EventKind::kSelectBuildings, {building != 0}});
}

// What the player has no room for stays in the buildings.
void Gather(const IdList& funds) {
  ResourceList gathered;
  for (const Fund fund : funds) {
    // With a bound of 1000, 950 owned and 80 stored, 50 move and 30 stay. A fund at or above its
    // bound gives an amount of zero or less and is skipped.
    const double room = getFundBoundValue(fund) - getFundValue(fund);
    const double amount = std::min(TheGame().funds[fund].stored, room);
    if (amount <= 0) continue;
    TheGame().funds.Edit(fund).stored -= amount;
    AddFund(fund, amount);
    gathered.push_back({kFundKind, fund, amount});
  }
  // Sent even when nothing moved, with an empty list; GetCurGatherResourceList reads it back.
  Report({EventKind::kGatheredBuildings}, {{"gathered", Boxed(gathered)}});
  if (!gathered.empty() && GetCurCarftByBuilding() != 0)
    Report({EventKind::kCurSelectBuildingFundUpdate});
}

// The amount is checked before Spend, which takes the price at once. A negative price fails too,
// because Charge refuses costs below zero.
bool Exchange(Fund paid_in, double price, Fund bought, double amount) {
  if (amount <= 0 || !Spend(paid_in, price)) return false;
  AddFund(bought, amount);
  return true;
}

ResourceList Unboxed(const Box& entries) {
  ResourceList list;
  for (const Box& entry : entries.List()) list.push_back(EncryptdataToResourceData(entry));
  return list;
}

}  // namespace

void SelectBuilding(Craft building) {
  Command(__func__, {building}, [=] {
    // An unknown building leaves the present selection as it is.
    if (TheGame().crafts.Has(building)) ChangeSelection(building);
  });
}

void CancelSelectBuilding() {
  Command(__func__, {}, [] { ChangeSelection(0); });
}

void LvUpCurBuilding() {
  Command(__func__, {}, [] { StartRule({UpgradeOf(GetCurCarftByBuilding())}); });
}

void CancelBuildingLvup(Craft building) {
  // The level rises only when the upgrade completes, so until then UpgradeOf still names the rule
  // that is running.
  Command(__func__, {building}, [=] { CancelRule(UpgradeOf(building)); });
}

void AccelerateBuildingLvup(Craft building) {
  Command(__func__, {building}, [=] { RushRule(UpgradeOf(building)); });
}

void ResetBuildingGatherFunds(Craft building, const IdList& funds) {
  Command(__func__, {building, funds}, [=] {
    if (!TheGame().crafts.Has(building)) return;
    auto& stores = TheGame().crafts.Edit(building).stores.spans;
    // The old spans go first, so the building ends up with just the funds given, and with none for
    // an empty list.
    stores.clear();
    for (const Fund fund : funds) stores.push_back({fund});
    Report({EventKind::kBuildingStatusUpdate});
  });
}

void GatherCraftFund(Craft building) {
  Command(__func__, {building}, [=] { Gather(GetCraftBuildingToStorkFund(building)); });
}

void GatherFundInList(const IdList& funds) {
  Command(__func__, {Box(funds)}, [=] { Gather(funds); });
}

void BuyFundNeedDiamond(double price, Fund fund, double amount) {
  Command(__func__, {price, fund, amount}, [=] { Exchange(kDiamonds, price, fund, amount); });
}

void BuyCommodity(Commodity commodity) {
  Command(__func__, {commodity}, [=] {
    const CommodityRow& row = TheGame().commodities[commodity];
    // Demands and price are settled in one charge; if it fails, no rule starts. Each rule then
    // goes through StartRule with its own checks and costs.
    if (!Charge(row.demands, {{kFundKind, kDiamonds, row.price}}).empty()) return;
    for (const ProduceRule rule : row.rules) StartRule({rule});
  });
}

void GatherFundByConvert(Fund paid_in, double price, const IdList& funds, bool first_option,
                         double amount, bool second_option) {
  Command(__func__, {paid_in, price, funds, first_option, amount, second_option}, [=] {
    // Only the first fund of the list is bought, and its tags go with the outcome. The two flags
    // do not affect the exchange.
    const Fund fund = First(funds);
    ReportOutcome(EventKind::kConvertForFundOverWithTag, GetRoleFundTags(fund),
                  Exchange(paid_in, price, fund, amount), {{"fund", fund}});
  });
}

void ConvertToneNeedFund(Card card, Id tone, double price, Fund paid_in, double amount) {
  Command(__func__, {card, tone, price, paid_in, amount}, [=] {
    // Ownership is tested first, so nothing is spent on a card the player does not have.
    const bool bought = TheGame().cards[card].owned && Spend(paid_in, price);
    if (bought) AddTone(card, amount);
    ReportOutcome(EventKind::kConvertForToneOverWithTag, {}, bought, {{"card", card}});
  });
}

Craft GetCurCarftByBuilding() { return Service<City>().selected; }
ResourceList GetCurGatherResourceList() { return Unboxed(Fact("gathered")); }
Fund getCurFundType() { return Fact("fund").Int(); }
// AddCard and ConvertToneNeedFund both report a fact under this name.
Card GetCurNewCard() { return Fact("card").Int(); }

ResourceList GetCurrentMailAttachment(ResourceKind kind) {
  return headless::Select(Unboxed(Fact("attachments")), kind, kMetOrNot);
}

}  // namespace sortie::host
