/*
 * Turns the host's encoded award lists into plain funds and cards, and passes on the news that
 * follows from them. The readers decode a global list box by box and leave it as it was;
 * LevelAddition bundles three of them for the level's extra awards. The announcing functions put
 * their subject into shared parameters first and then send a message, so that order must be kept.
 */
#include "ui/BattleUI/settlement/loot.h"

#include <algorithm>

#include "base/lists.h"
#include "host/crafts.h"
#include "host/funds.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/card_tile.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr Fund kChristmasItem = 4101;
constexpr Fund kMaroonItem = 4102;

ResourceList EntriesIn(GlobalKey list) {
  ResourceList entries;
  for (const Box& box : list.List()) entries.push_back(EncryptdataToResourceData(box));
  return entries;
}

void AnnounceItem(const FundAwards& items, Fund fund, UiMessageId message, Text form) {
  // The message goes out once however many entries hold the fund, and the amount plays no part.
  if (std::ranges::find(items, fund, &FundAward::fund) == items.end()) return;
  param::Main_Form.Set(form);
  SendMessageForUIDelay(0, message);
}

void ShowLevelUpToast(Millis time, Text key, const std::string& subject) {
  param::Client_Hint.Set(GetClientShow(key, {subject}));
  param::time.Set(3000);
  SendMessageForUIDelay(time, UI_SHOW_LEVEL_UP_TOAST);
}

}  // namespace

FundAwards FundsOf(const ResourceList& entries) {
  FundAwards awards;
  for (const ResourceStruct& entry : entries) {
    awards.push_back({GetFundFromResourceStruct(entry), GetValueFromResourceStruct(entry)});
  }
  return awards;
}

FundAwards FundsIn(GlobalKey list) { return FundsOf(EntriesIn(list)); }

FundAwards OfType(FundAwards awards, Id fund_type) {
  // The list was taken by value, so the caller's own awards stay whole.
  std::erase_if(awards, [=](FundAward award) { return GetFundType(award.fund) != fund_type; });
  return awards;
}

IdList CardsIn(GlobalKey list) {
  IdList cards;
  for (const ResourceStruct& entry : EntriesIn(list)) {
    cards.push_back(GetCapsuleFromResourceStruct(entry));
  }
  return cards;
}

IdList EatenCardsIn(GlobalKey list) {
  IdList cards;
  for (const Box& box : list.List()) {
    cards.push_back(GetAbsorbeCapsuleId(EncryptdataToAbsorbedCapsule(box)));
  }
  return cards;
}

double ExperienceIn(GlobalKey list, Card card) { return TotalFor(EntriesIn(list), card); }

void AppendNew(IdList& cards, const IdList& more) {
  // Since AddOnce sees the growing list, a card repeated within `more` is also added just once.
  for (const Card card : more) {
    AddOnce(cards, card);
  }
}

Addition LevelAddition() {
  const double symbol = global::PASS_ADDITION_AWARD_SYMBOL.Number();
  // Any other symbol means no addition: the empty lists let callers loop over it without a check.
  if (symbol != 1 && symbol != 2) return {};
  return {.mark = symbol == 1 ? "djtb-098" : "djtb-097",
          .funds = FundsIn(global::PASS_ADDITION_AWARD_ARRAY),
          .cards = CardsIn(global::PASS_ADDITION_AWARDCARD_ARRAY),
          .eaten_cards = EatenCardsIn(global::PASS_ADDITION_AWARDEATCARD_ARRAY)};
}

void WarnOfFullStorage(const Node& icon, StorageWarning warning) {
  constexpr Text kBadge = "zjm-079";
  const double stock = getFundValue(kMoney);
  const double bound = getFundBoundValue(kMoney);
  // With a bound of 1000, a stock of 899 shows nothing, 900 to 999 shows SilverFull001, and 1000
  // or more shows SilverFull002.
  if (stock < bound * 0.9) return;
  const Node badge = Sprite(icon.time(), icon + "RedBottom", icon, kBadge)
                         .Pos(warning.position)
                         .Anchor(100, 50)
                         .Scale(warning.scale);
  Label(icon.time(), badge + "_FullWord", badge,
        GetClientShow(stock >= bound ? "SilverFull002" : "SilverFull001"), 28)
      .Pos(PictureCentre(kBadge))
      .Scale(50);
}

void AnnounceChristmasItem(const FundAwards& items, Text form) {
  AnnounceItem(items, kChristmasItem, UI_XMAS_ITEM_AWARDED, form);
}

void AnnounceMaroonItem(const FundAwards& items, Text form) {
  AnnounceItem(items, kMaroonItem, UI_MAROON_ITEM_AWARDED, form);
}

void RevealCards(Millis time, IdList cards) {
  std::erase_if(cards, IsExperienceCard);
  // With nothing but experience cards no reveal is requested, and Card_Array keeps its former
  // value.
  if (cards.empty()) return;
  param::Card_Array.Set(cards);
  SendMessageForUIDelay(time, UI_SHOW_CARDS_ACQUIRED);
}

void AnnounceCommanderLevelUp() {
  const Id level = GetCraftLv(kCommanderCraft);
  if (level <= global::BEFORE_LV.Int()) return;
  // Storing the new level makes a second call silent until the next rise. A jump of several levels
  // gives one pair of toasts, naming the level reached.
  global::BEFORE_LV.Set(level);
  ShowLevelUpToast(0, "LvUp002", GetFundName(kFuel));
  ShowLevelUpToast(50, "LvUp001", Concat(level));
}

void ShowWhatTheBattleHid(Millis time) {
  for (const std::string& name : global::BATTLE_HIDE_ARRAY.Strings()) Node(name, time).Show();
}

}  // namespace sortie::battle_ui::settlement
