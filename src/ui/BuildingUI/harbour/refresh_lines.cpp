/*
 * Works out which refreshes the harbour has and which goods the last one put on sale. Rules
 * carrying kRefreshTag are sorted by what they cost, and NextSilverOffer then picks a silver line
 * by price and by which lines are still cooling down. Everything is computed from the host's
 * current state at each call, so results go stale once a refresh is bought.
 */
#include "ui/BuildingUI/harbour/refresh_lines.h"

#include <algorithm>

#include "base/lists.h"
#include "host/crafts.h"
#include "protocol/game_ids.h"
#include "ui/BuildingUI/buildings.h"
#include "ui/purchase.h"

namespace sortie::building_ui::harbour {
namespace {

RefreshLines SortIntoKinds(const IdList& rules) {
  RefreshLines lines;
  for (const ProduceRule rule : rules) {
    if (!Contains(GetProduceRuleTags(rule), kRefreshTag)) continue;
    const ResourceList costs = ui::CostsOf(rule);
    const auto paid_in = [&costs](Fund fund) {
      return std::ranges::count(costs, fund, GetFundFromResourceStruct) > 0;
    };
    // No costs at all makes a line free. One paid in some other fund lands in none of the lists.
    if (costs.empty()) lines.free.push_back(rule);
    if (paid_in(kRaidMoney)) lines.emergency.push_back(rule);
    if (paid_in(kMoney)) lines.silver.push_back(rule);
  }
  return lines;
}

// Not a stable sort: these very exchanges decide the order of lines with one price.
IdList CheapestFirst(IdList lines) {
  // With prices 5a, 5b and 3, the 3 changes places with 5a, which leaves 3, 5b, 5a.
  for (auto place = lines.begin(); place != lines.end(); ++place) {
    for (auto later = place + 1; later != lines.end(); ++later) {
      if (ui::PriceOf(*later).amount < ui::PriceOf(*place).amount) std::iter_swap(place, later);
    }
  }
  return lines;
}

}  // namespace

RefreshLines PresentRefreshLines() {
  return SortIntoKinds(GetCraftTotoalEffectedProduceRuleList(kHarbour));
}

RefreshLines AllRefreshLines() {
  return SortIntoKinds(GetCraftEffectingProduceRuleList(kHarbour, 1, GetCraftMaxLv(kHarbour)));
}

// Say the prices are 10, 20, 30 and 40, and the harbour has the first three. With 10 and 20
// cooling down, the dearest used is at position 2, so the line for 30 is offered with one unused.
// With all three cooling down, the line for 40 is next, and the level it demands is returned in
// its place.
SilverOffer NextSilverOffer(const IdList& present, const IdList& all) {
  const IdList ordered = CheapestFirst(all);
  Id unused = 0;
  Id dearest_used = 0;
  for (const ProduceRule line : present) {
    if (CoolsDown(line)) {
      dearest_used = std::max(dearest_used, PositionOf(ordered, line));
    } else {
      ++unused;
    }
  }
  const ProduceRule next = getValue(ordered, dearest_used + 1);
  const bool all_used = unused == 0 && !present.empty();
  if (all_used && next != 0) {
    const ResourceList levels = GetProduceLineDemand(next, kCraftKind, kMetOrNot);
    if (!levels.empty()) return {.level = GetValueFromResourceStruct(levels.front())};
  }
  return {.line = next, .unused = unused};
}

IdList GoodsOnOffer(ProduceRule free_line) {
  IdList goods;
  if (free_line == 0) return goods;
  for (const Tag tag : GetProduceRuleTags(free_line)) {
    if (tag == kRefreshTag) continue;
    for (const Cooldown group : GetCooldownFromTag(tag, true)) {
      if (GetCoolDownLeftTime(group) <= 0) continue;
      const IdList rules = GetProduceDependedCooldownGroup(group);
      // Just the first rule of a group counts as its good, and a good reached through several
      // groups is listed once.
      if (!rules.empty() && !Contains(goods, rules.front())) goods.push_back(rules.front());
    }
  }
  return goods;
}

bool CoolsDown(ProduceRule rule) {
  // A cooldown that is still unmet among what the rule consumes means it is running.
  return !GetProduceLineConsume(rule, kCooldownKind, kUnmetOnly).empty();
}

}  // namespace sortie::building_ui::harbour
