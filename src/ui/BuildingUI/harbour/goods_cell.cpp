// One good in the list: locked, sold out or on sale.
#include <algorithm>

#include "host/cards.h"
#include "host/crafts.h"
#include "host/models.h"
#include "host/texts.h"
#include "kit/card_tile.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/styles.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/BuildingUI/harbour/goods.h"
#include "ui/BuildingUI/harbour/refresh_lines.h"
#include "ui/BuildingUI/harbour/shop.h"

namespace sortie::building_ui::harbour {
namespace {

// A fund with no other tag is bookkeeping, and not what the good sells.
constexpr Tag kBookkeepingTag = 85;

// A good reduced to the one thing its cell shows. The kind tells how to read the subject, which is
// a plain id and means nothing without it.
struct Contents {
  enum Kind { kNothing, kCard, kItem, kExperience } kind = kNothing;
  // The card, the item, or the building that gains the experience.
  Id subject = 0;
  // Stays 0 for a card, which is shown without an amount.
  double amount = 0;
};

// Later awards overwrite earlier ones. Given a bookkeeping fund, then 3 of one item and 5 of
// another, the result is the second item with amount 5. If no fund qualifies the kind stays
// kNothing.
Contents LastItemAmong(const ResourceList& awards) {
  Contents item;
  for (const ResourceStruct& award : awards) {
    const Fund fund = GetFundFromResourceStruct(award);
    // A fund without tags fails this test too, since any_of is false for an empty list.
    if (std::ranges::any_of(GetRoleFundTags(fund), [](Tag tag) { return tag != kBookkeepingTag; }))
      item = {Contents::kItem, fund, GetValueFromResourceStruct(award)};
  }
  return item;
}

// Tries a card first, then items, then experience, and stops at the first that applies. A good
// that awards both a card and funds is therefore shown as the card.
Contents ContentsOf(ProduceRule good) {
  const ResourceList cards = GetProduceLineAward(good, kCardKind);
  if (!cards.empty()) return {Contents::kCard, GetCapsuleFromResourceStruct(cards.front())};
  const ResourceList funds = GetProduceLineAward(good, kFundKind);
  // A single fund award is not taken for an item: it falls through to the experience check, and
  // without experience the good counts as kNothing.
  if (funds.size() > 1) return LastItemAmong(funds);
  const ResourceList experience = GetProduceLineAward(good, kCraftKind);
  if (experience.empty()) return {};
  return {Contents::kExperience, GetCraftFromResourceStruct(experience.front()),
          GetValueFromResourceStruct(experience.front())};
}

void DrawTitle(const Node& cell, Text title) {
  Label(0, cell + "_wupintitle", cell, title, 22).Pos(Within(kCellPicture, 50, 88));
}

void DrawTitleAndSelectBox(const Node& cell, Text title) {
  DrawTitle(cell, title);
  // The box keeps its own state, which starts as false to match the empty mark drawn below.
  const Node box = Button(0, SelectBox(cell), cell, kSelectBoxPicture)
                       .Pos(Within(kCellPicture, 88, 15))
                       .Keep(data::selected, false)
                       .OnClick(MOUSE_TOGGLE_GOOD);
  SetButtonSuspendDragRange(0, box, 25000, 25000);
  DrawSelectMark(box, false);
}

std::string PictureName(const Node& cell) { return cell + "_jutiiconbottom"; }
Point2D PicturePlace() { return Within(kCellPicture, 50, 52); }

// Items and experience share these keys, while OfferCard keeps a card's price under keys of its
// own. The rule is kept under the same key in both cases, which is how CellSelling finds the cell
// of any of them after a purchase.
void KeepItemPrice(const Node& cell, ProduceRule good, const Price& price) {
  cell.Keep(data::HarbourItemMoney, price.fund)
      .Keep(data::HarbourItemCost, price.amount)
      .Keep(data::HarbourProduce, good);
}

// Returns the colour frame, with the icon in it.
Node DrawPlate(const Node& cell, Text frame_picture, Text icon) {
  // Card heads and the locked plate use this same name, which works because a cell shows one of
  // the three.
  const Node plate = Sprite(0, PictureName(cell), cell, kItemPlate).Pos(PicturePlace());
  const Node frame =
      Sprite(0, plate + "_ItemColor", plate, frame_picture).Pos(PictureCentre(kItemPlate));
  Sprite(0, frame + "_Item", frame, icon).Pos(PictureCentre(frame_picture));
  return frame;
}

Node AmountLabel(const Node& frame, double amount) {
  return Label(0, frame + "_ItemText", frame, IntToString(amount), 20).Outline(2000);
}

// The click event depends on the card: an experience card opens a different popup from a role
// card, though both are kept under the same keys.
void OfferCard(const Node& cell, ProduceRule good, const Price& price, Card card) {
  cell.Keep(data::HarbourCard, card)
      .Keep(data::HarbourCardMoney, price.fund)
      .Keep(data::HarbourCardCost, price.amount)
      .Keep(data::HarbourProduce, good)
      .OnClick(IsExperienceCard(card) ? MOUSE_EXP_CARD_INFO : MOUSE_CARD_INFO);
  DrawTitleAndSelectBox(cell, GetCardGenerationName(card, 1));
  CardHead(PictureName(cell), cell, card).Pos(PicturePlace());
}

void OfferItem(const Node& cell, ProduceRule good, const Price& price, Fund item, double amount) {
  cell.Keep(data::HarbourItem, item).Keep(data::HarbourItemNum, amount).OnClick(MOUSE_ITEM_INFO);
  KeepItemPrice(cell, good, price);
  DrawTitleAndSelectBox(cell, GetFundName(item));
  const Text frame_picture = ItemFrame(item);
  const Node frame = DrawPlate(cell, frame_picture, FundIcon(item));
  // A single item goes without a number.
  if (amount > 1) AmountLabel(frame, amount).Anchor(100, 0).Pos(Within(frame_picture, 95, 5));
  // Equipment marks are for bag items; other funds are finished here.
  if (GetFundType(item) != kBagItemType) return;
  const std::string level = DrawEquipmentMarks(frame, Within(frame_picture, 100, 100), item);
  // Kept on the colour frame, not on the cell, and left out when the marks yield no level.
  if (!level.empty()) frame.Keep(data::ItemLevelMapping, level);
}

void OfferExperience(const Node& cell, ProduceRule good, const Price& price, Craft building,
                     double amount) {
  cell.Keep(data::EXPNUM, amount).OnClick(MOUSE_EXPERIENCE_INFO);
  KeepItemPrice(cell, good, price);
  DrawTitleAndSelectBox(cell, GetCraftName(building) + GetClientShow("NavalPort014"));
  const Node frame = DrawPlate(cell, kPlainItemFrame, kExperiencePicture);
  AmountLabel(frame, amount).Anchor(50, 0).Pos(Within(kPlainItemFrame, 50, 5));
}

void DrawOnSale(const Node& cell, ProduceRule good) {
  const Price price = ui::PriceOf(good);
  cell.State(kNormal);
  switch (const auto [kind, subject, amount] = ContentsOf(good); kind) {
    case Contents::kCard:
      OfferCard(cell, good, price, subject);
      break;
    case Contents::kItem:
      OfferItem(cell, good, price, subject, amount);
      break;
    case Contents::kExperience:
      OfferExperience(cell, good, price, subject, amount);
      break;
    case Contents::kNothing:
      // With nothing recognised the cell still gets a box and a price, but no picture, click event
      // or kept rule.
      DrawTitleAndSelectBox(cell, "");
  }
  // The amount is kept on the price label as well as on the cell, because RecolourPrices goes
  // through the labels and compares it with the player's money.
  DrawPrice(cell, price, Within(kCellPicture, 50, 15).y, kPriceSuffix)
      .Keep(data::CostNum, price.amount);
}

// Draws no select box and no price, and FillCell reports false for it, so a locked good stays out
// of "select all" and of the recolouring.
void DrawLocked(const Node& cell, Id number, const ResourceStruct& demand) {
  constexpr Text kPlate = "gk-002";
  cell.State(kGreyed);
  Sprite(0, cell + "_Lockicon", cell, "zj-029").Anchor(0, 100).Pos(Within(kCellPicture, 3, 97));
  const Node plate = Sprite(0, PictureName(cell), cell, kPlate).Pos(PicturePlace());
  Sprite(0, plate + "jutihuowu", plate, "gk-003").Pos(PictureCentre(kPlate));
  Label(0, plate + "_wenhaoword", plate, GetClientShow("NavalPort016"), 40)
      .Pos(PictureCentre(kPlate));
  DrawTitle(cell, GetClientShow("ShopTank002", {Concat(number)}));
  // The level and the building both come from the one demand passed in, so with several unmet
  // levels the player sees the first.
  const std::string condition =
      GetClientShow("ShopTank003", {IntToString(GetValueFromResourceStruct(demand)),
                                    GetCraftName(GetCraftFromResourceStruct(demand))});
  Label(0, cell + "_jungangtiaojianword", cell, condition, 18).Pos(Within(kCellPicture, 50, 15));
}

}  // namespace

// The building's level is checked before anything else, so a good that is both locked and cooling
// down shows as locked. DrawGrid relies on the result to list the boxes and price labels of goods
// on sale.
bool FillCell(const Node& cell, Id number, ProduceRule good) {
  const ResourceList missing_levels = GetProduceLineDemand(good, kCraftKind, kUnmetOnly);
  if (!missing_levels.empty()) {
    DrawLocked(cell, number, missing_levels.front());
    return false;
  }
  // Unmet levels have been dealt with above, so what this finds is some other unmet demand, such
  // as one that a purchase has used up.
  if (CoolsDown(good) || !GetProduceLineDemand(good, kAnyKind, kUnmetOnly).empty()) {
    CoverAsSold(cell);
    return false;
  }
  DrawOnSale(cell, good);
  return true;
}

void CoverAsSold(const Node& cell) {
  constexpr Text kShade = "gk-004";
  // A clear layer of the shade's size, centred on the cell, holds both pictures, so they are
  // placed against the shade and not the cell.
  const Node cover =
      Layer(0, cell + "_Blacktuc", cell, kClearColour, PictureWidth(kShade), PictureHeight(kShade))
          .Anchor(50, 50)
          .Pos(PictureCentre(kCellPicture));
  Sprite(0, cover + "_tucheng", cover, kShade).Pos(PictureCentre(kShade));
  Sprite(0, cover + "_yishouwan", cover, "gk-006").Pos(PictureCentre(kShade));
}

// The card's id also serves as that of its appearance here.
Node CardHead(Text name, Text parent, Card card) {
  const bool role_card = !IsExperienceCard(card);
  const Node frame = Sprite(0, name, parent, kHeadFrame);
  // The two kinds of portrait are scaled differently to fit the same frame.
  Sprite(0, frame + "_Head", frame, CardPortrait(card))
      .Pos(PictureCentre(kHeadFrame))
      .Scale(role_card ? 60 : 35);
  // An experience card is done here; the strip with class, side view and rarity is for role cards.
  if (!role_card) return frame;

  const Node strip = Sprite(0, frame + "_IconBase", frame, kCardStrip)
                         .Anchor(50, 0)
                         .Pos(Within(kHeadFrame, 50, 0));
  // Without a class icon the strip is drawn all the same and its left corner stays empty.
  if (const std::string icon = ClassIcon(card); !icon.empty())
    Sprite(0, strip + "_TankType", strip, icon).Anchor(0, 0).Pos(3000, 2000);
  const Node side_view =
      Sprite(0, strip + "_TankIcon", strip, SideMiniature(GetCardGenerateModelIDDetailed(card, 1)))
          .Anchor(100, 0)
          .Pos(Within(kCardStrip, 100, 0));
  // Hangs on the side view, not on the strip, so it follows that picture's left edge however wide
  // it is.
  Sprite(0, side_view + "_TankRank", side_view, GetRareResource(GetRareFromUnitAppearance(card), 1))
      .Anchor(0, 0)
      .Pos(0, 0);
  return frame;
}

}  // namespace sortie::building_ui::harbour
