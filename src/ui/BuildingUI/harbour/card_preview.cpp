// A role card before it is bought or won, and the popup that spells out its attributes.
#include "base/lists.h"
#include "base/serial_params.h"
#include "host/cards.h"
#include "host/figures.h"
#include "host/models.h"
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/BuildingUI/harbour/loadout.h"
#include "ui/BuildingUI/harbour/shop.h"
#include "ui/BuildingUI/item_card.h"

namespace sortie::building_ui::harbour {
namespace {

// Builds the popup for a card kept on a clicked good, and a second popup on top of it with the
// attributes and talents. ShowCardPreview reads the card, remembers it in a global, then draws
// panel, frame, figure, identity, abilities and loadout in that order, because the later pieces
// hang on nodes made earlier. DrawAttributes and DrawTalents serve both popups and differ there
// just by parent, grid and place. The detail popup takes its card from the button that
// DrawAbilities adds in the terse layout, not from the global.
constexpr Text kFrame = "kpxx-037";
constexpr Text kDetailPopup = "Main_InterfaceForm_Senior_ShopTankTeamBG_EngMaskBG";

struct AttributeGrid {
  // What the names of its nodes start with.
  Text prefix;
  // What the keys of its labels start with; "" for no labels.
  Text label_keys;
  // The place of the first picture; rows go down from it in steps of 36000.
  Point2D corner;
  // Also decides where the values end: 24000 short of the next column, whatever the length of the
  // label between.
  double column_width;
};

// Three columns of three, filled column by column. Returns the last picture.
Node DrawAttributes(const Node& parent, Card card, const AttributeGrid& grid) {
  // DrawAbilities hangs its button on the picture returned, so an empty attribute table would
  // leave it with this nameless node.
  Node picture("");
  for (Id number = 0; const ShownAttribute& attribute : kShownAttributes) {
    // The number still counts from 0 here and from 1 in the names below. The fifth attribute has
    // number 4, so it lands in column 1, row 1, but is called "_shuxing5" and takes the label key
    // that ends in 5.
    const Id column = number / 3;
    const Id row = number % 3;
    const double x = grid.corner.x + column * grid.column_width;
    const double y = grid.corner.y - row * 36000;
    ++number;
    picture = Sprite(0, Concat(grid.prefix, "_shuxing", number), parent, attribute.icon).Pos(x, y);
    if (!grid.label_keys.empty()) {
      Label(0, Concat(grid.prefix, "_shuxingText", number), parent,
            GetClientShow(Concat(grid.label_keys, number)), 18)
          .Align(0)
          .Anchor(0, 50)
          .Pos(x + 18000, y);
    }
    const double value =
        GetCardFacultyAttribute(card, 1, kLevelCategory, 1, 0, attribute.id, false);
    // Anchored by its right edge, so that values of different lengths line up. In columns of
    // 100000 they end 76000 from the picture, in columns of 140000 at 116000.
    Label(0, Concat(grid.prefix, "_shuxingzhi", number), parent, IntToString(value), 18)
        .Align(2)
        .Anchor(100, 50)
        .Pos(x + grid.column_width - 24000, y);
  }
  return picture;
}

// The list is counted from 1: level 1 gives "kpxx-083" and level 9 gives "kpxx-091". There is no
// picture for a higher level, and DrawTalents skips levels of 0 or less before it asks.
std::string LevelDigit(double level) {
  return getValue(TextList{"kpxx-083", "kpxx-084", "kpxx-085", "kpxx-086", "kpxx-087", "kpxx-088",
                           "kpxx-089", "kpxx-090", "kpxx-091"},
                  ToId(level));
}

// The talents that the card has at its highest generation. Looks and traits pair up by position.
Node DrawTalents(const Node& parent, Card card) {
  constexpr Tag kTalentTag = 130;
  constexpr Text kBackground = "kpxx-111";
  const IdList traits = GetTraitFromTag(kTalentTag);
  // Filled trait by trait, in the order of the traits. The pairing below holds as long as each
  // trait brings exactly one "CAIYI" item; a trait with none or two would shift the looks of those
  // after it.
  StyleItems looks;
  for (const Trait trait : traits) {
    for (const StyleItem look : ItemsOf(StylesOfTags(GetTraitTags(trait)), "CAIYI"))
      looks.push_back(look);
  }

  const Node list = Sprite(0, parent + "_blackpic", parent, kBackground);
  const Id generation = GetCardGenerateMaxGenerate(card, 1);
  Id rows = 0;
  for (Id position = 0; const Trait trait : traits) {
    // The position moves on before the level is checked, so that a skipped trait still uses up its
    // look. The row count moves on only for talents that are drawn, which keeps the list free of
    // gaps: with levels 2, 0 and 1 the third trait takes the third look but the second row.
    const StyleItem look = getValue(looks, ++position);
    const double level = GetCardFacultyTraitValue(card, generation, kTraitCategory, 1, 0, trait);
    if (level <= 0) continue;
    const Node row = Sprite(0, Concat(list, "_Caiyi", rows), list, look.Picture())
                         .Pos(24000, PictureHeight(kBackground) - 22000 - rows * 36000);
    Sprite(0, row + "_Level", row, LevelDigit(level)).Pos(30000, 6000);
    Label(0, row + "_caiyiword", row, look.Words(), 18).Anchor(0, 50).Pos(42000, 16000);
    ++rows;
  }
  return list;
}

void DrawFigure(const Node& frame, Model model) {
  const Node stand = Holder(0, kCardPopup + "_MeiBase", frame).Pos(Within(kFrame, 12, 30));
  const std::string figure = kCardPopup + "_RuanMei";
  // The calls below find the figure by its name, so it has to be created first.
  CreateHeadRole2(0, figure, stand, model, 0, 0, 20);
  SetButtonAnswerPriority(0, figure, -990);
  SetLive2dPhysicsOn(0, figure, true);
  SetLive2dFaceDragEnable(0, figure, true);
}

void DrawIdentity(const Node& frame, Card card, Model model) {
  const auto picture = [&frame](Text suffix, Text tag, double across, double up) {
    return Sprite(0, kCardPopup + suffix, frame, tag).Pos(Within(kFrame, across, up));
  };
  picture("_guojiatubiao", GetAttackTypeResource(GetCardGenerateNormalAttack(card, 1)), 32, 90);
  picture("_zhongtandikuang", GetRaceResource(GetCardGenerateRace(card, 1)), 40, 90);
  const Style style = GetAppearaceArrangedStyleId(GetCardGenerationUnitAppearance(card, 1));
  // A style without a nickname gets no label, and the other pieces keep their places.
  if (const StyleItem nickname = FirstItem(style, "NICK_NAME"))
    Label(0, frame + "_NakeName", frame, nickname.Words(), 20).Pos(Within(kFrame, 58, 83));
  Label(0, kCardPopup + "_TankName", frame, GetCardGenerationName(card, 1), 28)
      .Pos(Within(kFrame, 58, 91));
  picture("_tankzhengcetu", LastItem(ModelStyle(model), "SIDE_LARGE").Picture(), 84, 84);
  const Node plate = picture("_tankdaimubottom", "kpsj-032", 73, 90);
  Sprite(0, plate + "_daimu", plate, GetRareResource(GetCardGenerationRare(card, 1), 1))
      .Pos(PictureCentre("kpsj-032"));
}

// Where the labels would not fit they are left to the detail popup.
void DrawAbilities(const Node& frame, Card card) {
  // One answer decides three things: whether there are labels, how wide the columns are, and
  // whether there is a button for the details.
  const bool terse = Request(INVOKE_EXTRA_ATTRIBUTE_MODE).Primary().Bool();
  // An empty key switches the labels off in DrawAttributes. Without them three columns take 300000
  // in width, with them 420000.
  const Node last_picture = DrawAttributes(frame, card,
                                           {.prefix = kCardPopup,
                                            .label_keys = terse ? "" : "TankTeam00",
                                            .corner = Within(kFrame, 48, 68),
                                            .column_width = terse ? 100000.0 : 140000.0});
  DrawTalents(frame, card).Pos(Within(kFrame, 35, 60));
  if (!terse) return;
  // Placed relative to the last attribute's picture, so it moves along with the grid. It carries
  // the card because ShowAttributeDetail reads it from the clicked node.
  Button(0, last_picture + "_jutishuxing", last_picture, "zdtj-010")
      .Pos(120000, 50000)
      .Keep(data::Card_ID, card)
      .Keep(data::Type, "Full")
      .OnClick(MOUSE_ATTRIBUTE_DETAIL);
}

}  // namespace

void ShowCardPreview() {
  const Node good = NoteClickedGood();
  // For a good in the shop's list this is the id that OfferCard kept on the cell.
  const Card card = good.Kept(data::HarbourCard).Int();
  global::CARD_ATTRIFORM.Set(card);
  const bool for_sale = !IsChapterAward(good);

  const Node panel = PopupRoot(kCardPopup, "IC_022");
  DrawCloseButton(panel, MOUSE_CLOSE_PREVIEW);
  const std::string name = GetCardGenerationName(card, 1);
  DrawCardPopupTitle(for_sale ? GetClientShow("ShopTank001", {name}) : name);

  const Node frame = Sprite(0, panel + "_dadikuang2", panel, kFrame).Pos(OnScreen(45, 48));
  Sprite(0, panel + "_zhongdikuang", frame, "kpxx-036").Pos(PictureCentre(kFrame));
  const Model model = GetCardGenerateModelIDDetailed(card, 1);
  DrawFigure(frame, model);
  DrawIdentity(frame, card, model);
  DrawAbilities(frame, card);
  DrawLoadout(frame, card);

  // Both buttons are made for an award too and hidden afterwards, so CardPrice is also called for
  // a good that is not for sale.
  const Node decline = DeclineButton(panel, "kpxx-042").Pos(OnScreen(92, 34));
  const Node buy =
      BuyButton(panel, "gjd-017", good, CardPrice(good), MOUSE_BUY_CARD).Pos(OnScreen(92, 14));
  if (for_sale) return;
  decline.Hide();
  buy.Hide();
}

void ShowAttributeDetail() {
  constexpr Text kPlate = "hwdx-001";
  const Card card = ClickedNode().Kept(data::Card_ID).Int();
  const Node popup = Backdrop(kDetailPopup, kCardPopup, "IC_022", 1000);
  // Names the tap area that the next line creates, so the two names must stay the same.
  PushBackButton(popup + "_CloseBT");
  ui::TapArea(popup + "_CloseBT", popup).Z(100).OnPress(MOUSE_ATTRIBUTE_DETAIL_CLOSE);
  const Node plate = Sprite(0, popup + "_jutidikuang", popup, kPlate).Pos(ScreenCentre());
  DrawTalents(plate, card).Pos(Within(kPlate, 13, 50));
  // The plate's name as prefix keeps these nodes apart from those of the preview underneath, which
  // start with the card popup's name.
  DrawAttributes(plate, card,
                 {.prefix = plate,
                  .label_keys = "TankEngTeam00",
                  .corner = Within(kPlate, 29, 70),
                  .column_width = 200000});
}

void CloseAttributeDetail() { Node(kDetailPopup).Remove(); }

}  // namespace sortie::building_ui::harbour
