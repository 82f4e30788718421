// The rules that replace the harbour's goods.
#pragma once

#include "host/types.h"

namespace sortie::building_ui::harbour {

// Each kind in the order given. A line that costs both funds is of both paid kinds.
struct RefreshLines {
  IdList free;
  IdList emergency;
  IdList silver;
};
RefreshLines PresentRefreshLines();
// With those of the levels that the harbour has not reached.
RefreshLines AllRefreshLines();

// Silver refreshes are used up from the cheapest to the dearest.
struct SilverOffer {
  ProduceRule line = 0;
  // With no line on offer: the building level that the next one waits for.
  double level = 0;
  Id unused = 0;
};
SilverOffer NextSilverOffer(const IdList& present, const IdList& all);

// What the last refresh put on sale: a good for each cooldown group that it left running.
IdList GoodsOnOffer(ProduceRule free_line);

bool CoolsDown(ProduceRule rule);

}  // namespace sortie::building_ui::harbour
