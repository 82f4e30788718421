// What a battle brought, and what both settlements do with it.
#pragma once

#include "base/keys.h"
#include "host/resources.h"
#include "kit/card_totals.h"
#include "kit/node.h"

namespace sortie::battle_ui::settlement {

// What a level-up refills.
inline constexpr Fund kFuel = 4;

struct FundAward {
  Fund fund = kNoFund;
  double amount = 0;
};
using FundAwards = std::vector<FundAward>;

FundAwards FundsOf(const ResourceList& entries);
FundAwards FundsIn(GlobalKey list);
FundAwards OfType(FundAwards awards, Id fund_type);
IdList CardsIn(GlobalKey list);
// The cards of a list of absorbed capsules, repeats included.
IdList EatenCardsIn(GlobalKey list);
double ExperienceIn(GlobalKey list, Card card);

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}
// Appends each card that is not listed yet.
void AppendNew(IdList& cards, const IdList& more);

// What some levels give on top of the battle's own awards. The default one is "nothing".
struct Addition {
  Text mark;
  FundAwards funds;
  IdList cards;
  IdList eaten_cards;
};
Addition LevelAddition();

struct StorageWarning {
  Point2D position;
  double scale;
};
// Hangs a warning on the icon of the capped money when its store is nearly full.
void WarnOfFullStorage(const Node& icon, StorageWarning warning);

// Each tells the host of its seasonal item, if that is among `items`.
void AnnounceChristmasItem(const FundAwards& items, Text form);
void AnnounceMaroonItem(const FundAwards& items, Text form);
// Hands the role cards among `cards` to the card reveal.
void RevealCards(Millis time, IdList cards);
void AnnounceCommanderLevelUp();
void ShowWhatTheBattleHid(Millis time);

}  // namespace sortie::battle_ui::settlement
