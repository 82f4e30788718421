/*
 * Draws the single tiles of a reward strip. Each begins as a scaled button named after the strip,
 * the shelf's stem and the number in the slot; pictures are then hung on it and a click handler is
 * bound, with the values for the preview kept on the node. Cards stand on a frame of their rarity,
 * the other kinds on a common plate. Items, costumes and the messenger share DrawItem, and a
 * costume then gets its card's head and its own click through MarkAsCostume.
 */
#include "ui/AssaultUI/reward_tiles.h"

#include "host/models.h"
#include "kit/card_tile.h"
#include "kit/styles.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/AssaultUI/widgets.h"
#include "ui/controls.h"

namespace sortie::assault_ui {
namespace {

Node Tile(const TileSlot& slot, Text picture, double scale) {
  const Node tile = Button(0, Concat(slot.strip, slot.stem, slot.number), slot.strip, picture)
                        .Pos(slot.x, 5000)
                        .Scale(scale);
  // The tile is a button lying on the scroll view, so drags must pass through it or the strip
  // could not be scrolled from a tile.
  ui::LetDragsThrough(tile);
  return tile;
}

Node PlateTile(const TileSlot& slot) { return Tile(slot, kItemPlate, 85); }

// Returns the item's picture, greyed at once when the item is not to be had yet.
Node DrawItem(const Node& tile, Fund fund, FundPicture picture, bool greyed = false) {
  const Point2D centre = PictureCentre(kItemPlate);
  const Node frame = Sprite(0, tile + "_ItemColor", tile, ItemFrame(fund));
  RequestItemFrame(0, fund, frame);
  frame.Pos(centre);
  const Node icon = Sprite(0, tile + "_Item", tile, GetFundResource(fund, picture)).Pos(centre);
  if (greyed) icon.State(kGreyed);
  LevelMark(0, tile + "_ItemLevelMapping", tile, AskItemMarks(fund).level)
      .Pos(PictureWidth(kItemPlate) - 5000, PictureHeight(kItemPlate) - 5000)
      .Scale(65);
  if (GetFundType(fund) == kBagItemType) {
    for (const StyleItem type : ItemsOf(FundStyles(fund), "EQUTYPE")) {
      Sprite(0, tile + "_ItemType", tile, type.Picture()).Pos(5000, 5000).Anchor(0, 0);
    }
  }
  return icon;
}

// Call this after DrawItem, since the head is drawn on the icon that DrawItem returns, and after
// OpenItemInfoOnClick where that is used, since the costume preview is to take the place of the
// item info.
void MarkAsCostume(const Node& tile, const Node& icon, Fund fund) {
  tile.Keep(data::CardID, DrawCostumeHead(icon, icon, fund))
      .Keep(data::Bool, true)
      .OnClick(MOUSE_COSTUME_CARD_PREVIEW);
}

}  // namespace

void DrawCardTile(const TileSlot& slot, Card card) {
  const Id rarity = GetCardGenerationRare(card, 1);
  const Node tile = Tile(slot, GetRareResource(rarity, 4), 75);
  OpenCardInfoOnClick(tile, card);
  Sprite(0, tile + "touxiang", tile, CardPortrait(card)).Pos(PictureCentre(kCardFrame)).Scale(60);

  const double middle = PictureHeight(kCardStrip) / 2;
  const Node bar = Sprite(0, tile + "blackbotton", tile, kCardStrip)
                       .Pos(PictureWidth(kCardFrame) / 2, 4000)
                       .Anchor(50, 0);
  const Style race = RaceStyle(GetCardGenerationUnitAppearance(card, 1));
  // With shared icons the name lacks the tile's own name, so the third card of rarity 4 and the
  // third of rarity 3 both use _cardconcreteshuxing_3, because numbers restart on each shelf.
  const Text icon_prefix = slot.options.shares_class_icons ? Text() : tile;
  for (const StyleItem icon : ItemsOf(race, "CLASS_SMALL_ICON")) {
    Sprite(0, Concat(icon_prefix, "_cardconcreteshuxing_", slot.number), bar, icon.Picture())
        .Pos(12000, middle);
  }
  // The holder sits at the right end of the strip and the stars are laid out from the right, so a
  // card with fewer stars leaves its gap on the left.
  const Node stars =
      Holder(0, bar + "_textTR", bar).Pos(PictureWidth(kCardStrip), middle).Anchor(100, 50);
  DrawStars(stars, bar, StarCount(card, rarity), 1, kStarsFromRight);

  Sprite(0, tile + "_daimu", tile, GetRareResource(rarity, 5))
      .Pos(6000, PictureHeight(kCardFrame) - 6000)
      .Scale(30)
      .Anchor(0, 100);
}

void DrawExperienceCardTile(const TileSlot& slot, Card card) {
  const Node tile = PlateTile(slot)
                        .Keep(data::Type1, data::kChapterAward)
                        .Keep(data::HarbourCard, card)
                        .OnClick(MOUSE_EXP_CARD_INFO);
  const Point2D centre = PictureCentre(kItemPlate);
  Sprite(0, tile + "_ItemColor", tile, kPlainItemFrame).Pos(centre);
  Sprite(0, tile + "_Item", tile, CardPortrait(card)).Pos(centre).Scale(30);
}

void DrawItemTile(const TileSlot& slot, Fund fund, FundPicture picture) {
  const Node tile = PlateTile(slot);
  OpenItemInfoOnClick(tile, fund);
  const Node icon = DrawItem(tile, fund, picture);
  // The item info click is already bound at this point; a costume replaces it with the costume
  // preview.
  if (slot.options.costumes_in_any_category && GetFundType(fund) == kBagItemType &&
      IsCostumeItem(fund)) {
    MarkAsCostume(tile, icon, fund);
  }
}

void DrawCostumeTile(const TileSlot& slot, Fund fund) {
  // With this option the costume shelf decides only the tile's place and name. DrawItemTile
  // recognises the costume by itself, as it does on the other item shelves.
  if (slot.options.costumes_in_any_category) return DrawItemTile(slot, fund, kFundIcon);
  const Node tile =
      PlateTile(slot).Keep(data::Type1, data::kChapterAward).Keep(data::HarbourItem, fund);
  MarkAsCostume(tile, DrawItem(tile, fund, kFundIcon), fund);
}

void DrawMessengerTile(const TileSlot& slot, Fund fund, bool waiting, bool clock_under_frame) {
  const Node tile = PlateTile(slot);
  OpenItemInfoOnClick(tile, fund);
  DrawItem(tile, fund, kFramedFundIcon, waiting);
  // Once the cooldown is over the tile is a plain item tile, without grey, frame or clock.
  if (!waiting) return;

  const auto draw_clock = [&tile] {
    Sprite(0, tile + "_Itemlengqueclockicon", tile, kClock)
        .Anchor(0, 100)
        .Pos(3000, PictureHeight(kItemPlate) - 3000);
  };
  // Clock and frame are both children of the tile, so the order in which they are drawn decides
  // which one lies on top.
  if (clock_under_frame) draw_clock();
  Sprite(0, tile + "_Itemwaikuang", tile, "kjtx-030").Pos(PictureCentre(kItemPlate));
  if (!clock_under_frame) draw_clock();
}

}  // namespace sortie::assault_ui
