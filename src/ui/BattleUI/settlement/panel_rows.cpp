// The compact panel's row of items and row of cards.
#include "base/lists.h"
#include "host/models.h"
#include "kit/card_tile.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/BattleUI/settlement/feed_tile.h"
#include "ui/BattleUI/settlement/quick_settlement.h"
#include "ui/award_tiles.h"

namespace sortie::battle_ui::settlement {
namespace {

// The number becomes part of the node names, so it must be unique within the panel. The frame
// joins kAwardItemGroup and gets its final place when DrawPanelItems arranges that group.
Node DrawItem(Id number, FundAward item, bool live) {
  const Text picture = ItemFrame(item.fund);
  const Node frame = Button(0, Concat(kPanel, "_Bottom", number), kPanel, picture)
                         .Pos(0, 236000)
                         .InFlow(ui::kAwardItemGroup)
                         .Anchor(50, 0)
                         .Keep(data::Money, item.fund);
  OpenItemInfoOnClick(frame, item.fund);
  const Node topmost =
      ui::DrawAwardItem(frame, picture, number, item.fund, live ? kFramedFundIcon : kFundIcon);
  if (IsCostumeItem(item.fund)) {
    const Card card = DrawCostumeHead(topmost, live ? frame : topmost, item.fund);
    PreviewCostumeOnClick(frame, item.fund, card);
  }
  Label(0, frame + "_ItemText", frame, Concat(item.amount), 24)
      .Pos(PictureWidth(kPlainItemFrame) - 4000, 2000)
      .Anchor(100, 0)
      .Z(100)
      .Outline(2000);
  return frame;
}

Node DrawCardFrame(Id number, Card card, Text picture) {
  const Node frame = Button(0, Concat(kPanel, "_HeadSquareBottom", number), kPanel, picture)
                         .Pos(0, 104000)
                         .Anchor(50, 0)
                         .InFlow(ui::kAwardCardGroup);
  ui::DrawAwardCard(frame, picture, card);
  return frame;
}

// Two rarities are in play: the one from GetCardGenerationRare picks the frame and the badges,
// while the star count is worked out from GetCardRare.
void DrawRoleCard(Id number, Card card, Version version) {
  const Id rarity = GetCardGenerationRare(card, 1);
  const Node frame = DrawCardFrame(number, card, GetRareResource(rarity, 4));
  frame.Keep(data::Card_ID, card);
  OpenCardInfoOnClick(frame, card);
  const Appearance appearance = GetCardGenerationUnitAppearance(card, 1);
  ui::DrawAwardCardBadges(
      frame, rarity, version == Version::kLive ? ClassIcon(appearance) : RaceClassIcon(appearance),
      StarCount(card, GetCardRare(card)));
}

// Works backwards from the card's present state, since the eaten experience is already in it. It
// finds the level the card had before the meal, then the experience it had at that level, and
// hands both to FeedGainSince.
double FeedGain(Card card, const Addition& addition) {
  double eaten = ExperienceIn(global::BATTLE_EATED_CARDEXP, card);
  // The extra experience has a global of its own, which counts only when the addition holds eaten
  // cards. CollectLoot fills the addition for the live version alone.
  if (!addition.eaten_cards.empty()) {
    eaten += ExperienceIn(global::BATTLE_ADDITION_EATED_CARDEXP, card);
  }
  const double current = GetCardCurExp(card);
  // The step back is negative. With 800 current and 300 eaten it is -300; with 100 current and 300
  // eaten it is 100 - 300 = -200.
  const Id level_before = GetOwnedCardExceptFacultyLevelOnEarnExp(
      card, kLevelCategory, current > eaten ? -eaten : current - eaten);
  // Within one level the earlier experience is a plain difference, such as 800 - 300 = 500. Once a
  // level was crossed that difference no longer fits the earlier level, and ExperienceBefore
  // supplies the value.
  return FeedGainSince(card, level_before,
                       level_before == GetCardLv(card)
                           ? current - eaten
                           : ExperienceBefore(card, level_before, eaten));
}

// The card is kept under CardID, the key that OpenCardDetail reads from the clicked node. Role
// cards use Card_ID instead, so the two keys must not be swapped.
FeedTile DrawExperienceCard(Id number, Card card, Version version) {
  return {.frame = DrawCardFrame(number, card, kExperienceCardFrame)
                       .Keep(data::CardID, card)
                       .OnClick(MOUSE_SETTLEMENT_CARD_DETAIL),
          .card = card,
          .version = version,
          .full_marks_frame = kCardFrame,
          .own_class_icon_x = 3000};
}

}  // namespace

void DrawPanelItems(const QuickLoot& loot, Version version) {
  const bool live = version == Version::kLive;
  FundAwards items = loot.items;
  Append(items, loot.addition.funds);

  FundAwards drawn;
  for (Id number = 0; const FundAward item : items) {
    // Counted before the skip below, so numbers may have gaps but never repeat: amounts of 3, 0
    // and 2 draw items 1 and 3.
    ++number;
    if (live && item.amount <= 0) continue;
    const Node frame = DrawItem(number, item, live);
    if (live) frame.Scale(items.size() > 5 ? 75 : 85);
    drawn.push_back(item);
  }
  Node(kPanel).Arrange(ui::kAwardItemGroup, kRowCentred, live ? 20000 : 35000);
  // The announcements get only the items that were really drawn, so a skipped one is not
  // announced.
  AnnounceChristmasItem(drawn, kPanelBackdrop);
  if (live) AnnounceMaroonItem(drawn, kPanelBackdrop);
}

// A card that was both awarded and eaten has two frames.
void DrawPanelCards(const QuickLoot& loot, Version version) {
  IdList cards = CardsIn(global::BATTLE_AWARD_CARD);
  Append(cards, loot.addition.cards);
  // Marks where the awarded cards end, so it must be taken after the additional awards are
  // appended and before the eaten cards are. With three awarded and two eaten cards, numbers 4 and
  // 5 are the eaten ones.
  const Id awarded = GetArraySize(cards);
  Append(cards, loot.eaten_cards);
  Append(cards, loot.addition.eaten_cards);

  for (Id number = 0; const Card card : cards) {
    const bool eaten = ++number > awarded;
    if (!IsExperienceCard(card)) {
      DrawRoleCard(number, card, version);
      continue;
    }
    const FeedTile tile = DrawExperienceCard(number, card, version);
    if (eaten) tile.DrawGrowth();
    // An eaten card shows what it gained from its meal, an awarded one the value of
    // GetAbsorbeCapsuleExp.
    tile.DrawGain(eaten ? FeedGain(card, loot.addition) : GetAbsorbeCapsuleExp(card));
  }
  // Arranging comes after the loop, when the frames of role cards and experience cards have all
  // joined the group.
  Node(kPanel).Arrange(ui::kAwardCardGroup, kRowCentred, 35000);
  RevealCards(0, cards);
}

}  // namespace sortie::battle_ui::settlement
