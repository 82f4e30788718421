/*
 * Serves the shop's commodities and campaigns from the world's tables. ReadRows fills the rows
 * through the two ReadFrom overloads, and the host functions look them up by id or tag. Whether a
 * campaign is running is worked out from its end time at each call.
 */
#include "host/shop.h"

#include "headless/game/reading.h"
#include "headless/host.h"

namespace sortie::headless {

void ReadFrom(Input input, CommodityRow& row) {
  input.Read("price", row.price);
  input.Read("demands", row.demands);
  input.Read("rules", row.rules);
}

void ReadFrom(Input input, CampaignRow& row) {
  input.Read("ends", row.ends);
  // Overrides "ends". The end is fixed from the calendar time at reading, so moving the calendar
  // later changes how much time is left.
  if (const auto left = input.Find("left")) row.ends = CalendarTime() + left->Int();
}

namespace {

const WorldSection kCommodities("commodities", ReadRows<&Game::commodities>);
const WorldSection kCampaigns("campaigns", ReadRows<&Game::campaigns>);

}  // namespace

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

IdList GetCommodityFromTag(Tag tag) { return TheGame().commodities.WithTag(tag); }
double GetCommodityPrice(Commodity commodity) { return TheGame().commodities[commodity].price; }
IdList GetCommodityToProduceLineID(Commodity commodity) {
  return TheGame().commodities[commodity].rules;
}

ResourceList GetCommodityShowDemand(Commodity commodity, ResourceKind kind, bool unmet_only) {
  return Select(TheGame().commodities[commodity].demands, kind, unmet_only);
}

IdList GetCampaignByTag(Tag tag, bool running_only) {
  IdList campaigns = TheGame().campaigns.WithTag(tag);
  // The end itself is already over: a campaign that ends at 1000 is dropped at 1000 and kept at
  // 999.
  const auto over = [](Campaign campaign) {
    return GetCampaignCurrentEndTime(campaign) <= CalendarTime();
  };
  if (running_only) std::erase_if(campaigns, over);
  return campaigns;
}

IdList GetCampaignTypeTags(Campaign campaign, const IdList& filter) {
  return TheGame().campaigns.TagsOf(campaign, filter);
}
Seconds GetCampaignCurrentEndTime(Campaign campaign) { return TheGame().campaigns[campaign].ends; }

}  // namespace sortie::host
