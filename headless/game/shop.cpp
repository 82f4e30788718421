#include "host/shop.h"

#include "base/optional_functions.h"
#include "headless/game/game.h"

namespace sortie::host {

using namespace headless;

IdList GetCommodityFromTag(Tag tag) { return TheGame().commodities.WithTag(tag); }
double GetCommodityPrice(Commodity commodity) { return TheGame().commodities[commodity].price; }
IdList GetCommodityToProduceLineID(Commodity commodity) { return TheGame().commodities[commodity].rules; }

ResourceList GetCommodityShowDemand(Commodity commodity, ResourceKind kind, bool unmet_only) {
  return Select(TheGame().commodities[commodity].demands, kind, unmet_only);
}

IdList GetCampaignByTag(Tag tag, bool running_only) {
  IdList campaigns = TheGame().campaigns.WithTag(tag);
  const auto over = [](Campaign campaign) { return GetCampaignCurrentEndTime(campaign) <= GetCurrentTime(); };
  if (running_only) std::erase_if(campaigns, over);
  return campaigns;
}

IdList GetCampaignTypeTags(Campaign campaign, const IdList& filter) { return TheGame().campaigns.TagsOf(campaign, filter); }
Seconds GetCampaignCurrentEndTime(Campaign campaign) { return TheGame().campaigns[campaign].ends; }

}  // namespace sortie::host
