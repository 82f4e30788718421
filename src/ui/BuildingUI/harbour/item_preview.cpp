// The popups in which one of the player's cards presents an item or building experience.
#include "base/lists.h"
#include "base/numbers.h"
#include "host/cards.h"
#include "host/figures.h"
#include "host/formations.h"
#include "host/texts.h"
#include "kit/card_tile.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "ui/BuildingUI/harbour/shop.h"
#include "ui/BuildingUI/item_card.h"

namespace sortie::building_ui::harbour {
namespace {

// The player's cards without the experience cards, so that a random or favourite portrait shows a
// real figure. May be empty.
IdList OwnedRoleCards() {
  IdList cards = GetSelfCard();
  std::erase_if(cards, IsExperienceCard);
  return cards;
}

// Takes the first card of attack formation 1, as it stands and without the experience-card filter.
// An empty formation falls back to a random owned card, and a player with neither gets 0.
Card LeaderOrAnyCard() {
  const IdList formation = GetCapsuleListInFormation(kAttackFormation, 1);
  if (!formation.empty()) return formation.front();
  const IdList owned = OwnedRoleCards();
  return owned.empty() ? 0 : PickRandom(owned);
}

// The favourite is stored per server and account, as a hex string that has to be decoded before it
// is read as a number. The stored card may have left the player's hands since, so it counts only
// while it is still among the owned ones. No entry, a 0 or a lost card gives `other`.
Card FavouriteOr(Card other) {
  const std::string stored = GetStorageKeyValue(Concat("HeartSaveData_", ServerAndAccount()));
  const Card favourite = stored.empty() ? 0 : HexStringToEncryptData(stored).Int();
  return favourite != 0 && Contains(OwnedRoleCards(), favourite) ? favourite : other;
}

// The figure has to be created first, since the calls after it address it by its node.
void DrawFigure(const Node& figure, Text parent, Card card) {
  CreateHeadRole2(0, figure, parent, GetCardModelId(card), 0, 0, 28);
  RunLive2dMotion(0, figure, 1, 100, 500, 0);
  PlayArmatureAction(0, figure, 1, true);
  RunLive2dExpression(0, figure, 1, true, 100, 100);
  SetLive2dPhysicsOn(0, figure, true);
  SetLive2dFaceDragEnable(0, figure, true);
}

// The card is a child of the mask picture and not of the backdrop, so its position is measured
// within kMask. What comes back is the outer masked node, which lets a caller hide the portrait as
// a whole.
Node DrawPortrait(const Node& backdrop, Card card) {
  constexpr Text kMask = "zdcj-001";
  const Node portrait(backdrop + "_MeiBase");
  const std::string mask = portrait + "_Image";
  CreateMaskedSprite(0, portrait, backdrop, kMask, mask);
  const Node content(backdrop + "_RuanMei");
  // An experience card gets a still picture, the others an animated figure.
  if (IsExperienceCard(card)) {
    Sprite(0, content, mask, WornPortrait(card));
  } else {
    DrawFigure(content, mask, card);
  }
  content.Pos(Within(kMask, 25, 35));
  return portrait.Pos(ScreenCentre());
}

Node DrawBanner(const Node& backdrop, Text title) {
  constexpr Text kBanner = "gk-007";
  const Node banner =
      Sprite(0, backdrop + "_BuyBottom", backdrop, kBanner).Anchor(0, 100).Pos(OnScreen(0, 92));
  Label(0, banner + "_Title", banner, title, 28).Pos(PictureCentre(kBanner));
  return banner;
}

Node DrawCard(const Node& backdrop) {
  return Sprite(0, backdrop + "_ItemClickBottom1", backdrop, kItemCard).Pos(OnScreen(68, 50)).Z(10);
}

Node DrawBuyButton(const Node& card, const Node& good) {
  return BuyButton(card, "kpxx-039", good, ItemPrice(good), MOUSE_BUY_ITEM)
      .Pos(Within(kItemCard, 50, 9));
}

// Draws both versions of the offer, which differ in the title and in whether the back key closes
// the popup. The amount of experience and the price come from the clicked good, so this must run
// inside that good's click.
void DrawExperienceOffer(Text title, bool on_back_key) {
  constexpr Text kDescriptionBox = "djbb-004";
  const Node good = NoteClickedGood();
  const Node backdrop = DarkPopup(kItemPopup);
  DrawCloseButton(backdrop, MOUSE_CLOSE_PREVIEW, on_back_key);
  const Node card = DrawCard(backdrop);
  DrawPortrait(backdrop, LeaderOrAnyCard());
  DrawBanner(backdrop, title);

  const Node frame = ItemCardFrame(card, kItemPlate);
  Sprite(0, frame + "_ItemMapping", frame, kExperiencePicture).Pos(PictureCentre(kItemPlate));
  Label(0, frame + "_EXPNUM", frame, IntToString(good.Kept(data::EXPNUM).Number()), 20)
      .Anchor(50, 0)
      .Pos(Within(kItemPlate, 50, 5));
  Label(0, card + "_Title", card, GetClientShow("NavalPort011"), 26).Pos(Within(kItemCard, 60, 85));
  const Node box =
      Sprite(0, card + "_DescriptionBottom", card, kDescriptionBox).Pos(Within(kItemCard, 50, 58));
  Label(0, box + "_Text", box, GetClientShow("NavalPort012"), 20)
      .Pos(PictureCentre(kDescriptionBox));
  Label(0, card + "_Text2", card, GetClientShow("NavalPort013"), 18).Pos(Within(kItemCard, 50, 35));
  DrawBuyButton(card, good);
}

}  // namespace

void ShowItemPreview() {
  const Node good = NoteClickedGood();
  const Fund item = good.Kept(data::HarbourItem).Int();
  // Leaves before anything is drawn when the good keeps no item or the item has no name. The
  // clicked good has been noted by then.
  if (item == kNoFund || GetFundName(item).empty()) return;

  const Node backdrop = DarkPopup(kItemPopup);
  DrawCloseButton(backdrop, MOUSE_CLOSE_PREVIEW);
  const Node card = DrawCard(backdrop);
  // Here the favourite card goes before the leader, while the experience offer goes straight to
  // the leader.
  const Node portrait = DrawPortrait(backdrop, FavouriteOr(LeaderOrAnyCard()));
  const Node banner = DrawBanner(backdrop, GetClientShow("NavalPort015"));
  const Node picture = DrawItemCardPicture(card, kItemPlate, item, "");
  if (IsCostumeItem(item)) DrawCostumeHead(picture, picture, item);
  DrawItemCardTexts(card, item);
  const Node buy = DrawBuyButton(card, good);
  // A chapter award is looked at and not bought. The popup is drawn in full first and then loses
  // the portrait, the banner and the buy button, leaving the item card and the close button.
  if (!IsChapterAward(good)) return;
  for (const Node& piece : {portrait, banner, buy}) piece.Hide();
}

void ShowExperienceOffer() {
  DrawExperienceOffer(GetClientShow("NavalPort015"), /*on_back_key=*/true);
}

void dormant::ShowExperienceOffer() { DrawExperienceOffer("购买", /*on_back_key=*/false); }

}  // namespace sortie::building_ui::harbour
