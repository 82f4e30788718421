// What is sold for diamonds, and the campaigns that run for a limited time.
#pragma once

#include "host/resources.h"

namespace sortie::host {

using Commodity = Id;
using Campaign = Id;

IdList GetCommodityFromTag(Tag tag);
// What must hold for the commodity to be offered.
ResourceList GetCommodityShowDemand(Commodity commodity, ResourceKind kind, bool unmet_only);
double GetCommodityPrice(Commodity commodity);
// The produce rules that deliver it.
IdList GetCommodityToProduceLineID(Commodity commodity);

IdList GetCampaignByTag(Tag tag, bool running_only);
IdList GetCampaignTypeTags(Campaign campaign, const IdList& filter = {});
Seconds GetCampaignCurrentEndTime(Campaign campaign);

}  // namespace sortie::host
