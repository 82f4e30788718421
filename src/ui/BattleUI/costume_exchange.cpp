// An awarded costume item whose card the player lacks becomes that card at once.
#include "base/lists.h"
#include "host/cards.h"
#include "host/funds.h"
#include "host/messages.h"
#include "host/production.h"
#include "kit/item_tile.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "ui/BattleUI/battle_screen.h"

namespace sortie::battle_ui {
namespace {

// An empty answer to the unmet demands means that nothing is lacking. The rule needs the exchange
// tag as well.
bool CanExchange(ProduceRule rule) {
  return Contains(GetProduceRuleTags(rule), kExchangeTag) &&
         GetProduceLineDemand(rule, kAnyKind, kUnmetOnly).empty();
}

// Starts every exchange that the item allows, and answers the card of each.
IdList StartExchanges(Fund item) {
  const IdList tags = GetRoleFundTags(item);
  if (GetFundType(item) != kBagItemType || !Contains(tags, kCostumeTag)) return {};
  IdList obtained;
  for (const Tag tag : tags) {
    const IdList cards = GetCapsuleTypeFromTag(tag);
    // Looks at the first card of the tag alone; a count other than 0 means the player has had it,
    // and the tag starts no exchange.
    if (cards.empty() || GetCardGetAchievementCount(cards.front()) != 0) continue;
    // There is no stop after the first match: two rules that pass start two productions and list
    // the card twice.
    for (const ProduceRule rule : GetProduceRuleFromTag(tag)) {
      if (!CanExchange(rule)) continue;
      obtained.push_back(cards.front());
      global::WUZHUANG_PRODUCE_LINE.Set(rule);
      param::ProduceLine.Set(rule);
      SendMessageToCityDelay(0, CITY_CREATE_PRODUCE_LINE);
    }
  }
  return obtained;
}

}  // namespace

// Awards that start an exchange leave the money list, and their cards go to
// WUZHUANG_TO_AWARD_CARD; the others are kept in the form in which they were read. When nothing is
// exchanged, both globals stay as they are.
void ExchangeCostumeItems() {
  BoxList kept;
  IdList obtained;
  for (const Box& award : global::BATTLE_AWARD_MONEY.List()) {
    const IdList cards =
        StartExchanges(GetFundFromResourceStruct(EncryptdataToResourceData(award)));
    if (cards.empty()) kept.push_back(award);
    obtained.insert(obtained.end(), cards.begin(), cards.end());
  }
  if (obtained.empty()) return;
  global::BATTLE_AWARD_MONEY.Set(kept);
  global::WUZHUANG_TO_AWARD_CARD.Set(obtained);
}

}  // namespace sortie::battle_ui
