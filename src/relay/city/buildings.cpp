/*
 * Passes the player's choice and collection of building funds to the host, and reports what was
 * gathered.
 */
#include "relay/city/handlers.h"

namespace sortie::city {

void ChooseGatheredFunds() {
  ResetBuildingGatherFunds(param::CurrentCraft_Int.Int(), param::MoneyArray.Ids());
}

void GatherSelectedBuilding() { GatherCraftFund(GetCurCarftByBuilding()); }

void GatherFunds() { GatherFundInList(param::Collect_Money_Array.Ids()); }

void ReportGathering() {
  // The lists run in parallel: the first amount belongs to the first fund, and so on.
  BoxList funds;
  BoxList amounts;
  for (const auto& gathered : GetCurGatherResourceList()) {
    funds.push_back(GetFundFromResourceStruct(gathered));
    amounts.push_back(GetValueFromResourceStruct(gathered));
  }
  param::Money.Set(funds);
  param::MoneyNum.Set(amounts);
  TellOfSelection<UI_BUILDING_FUNDS_GATHERED>();
}

}  // namespace sortie::city
