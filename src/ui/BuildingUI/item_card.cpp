/*
 * Draws the parts of an item card onto a card node that the caller supplies. The picture sits in a
 * frame in the top-left corner, with the title and the owned amount set from fixed depths below
 * the top edge. Attributes and talent are read from a card, not from the item: the first of the
 * item's costume cards. The number of attribute rows then decides how far down the talent box and
 * the description go.
 */
#include "ui/BuildingUI/item_card.h"

#include "base/lists.h"
#include "host/cards.h"
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "ui/controls.h"

namespace sortie::building_ui {
namespace {

constexpr double kLinePitch = 32000;
constexpr double kMargin = 30000;

// Heights count upwards from the card's bottom edge, while the layout is measured from its top, so
// a greater depth gives a lower place.
double BelowTop(double depth) { return PictureHeight(kItemCard) - depth; }

// Two lines stand side by side. Returns how many rows they fill.
Id DrawAttributes(const Node& card, Card owner, AttributeLines lines) {
  constexpr Id kLineGroup = 17;
  const double width = PictureWidth(kItemCard) / 2 - kMargin;
  Id drawn = 0;
  // Two counters run here. The position advances for skipped attributes too, because the text key
  // depends on it, while drawn counts only the lines that appear. If only positions 2, 5 and 6
  // have values, they fill row 0 left, row 0 right and row 1 left, and the result is (3 + 1) / 2 =
  // 2 rows.
  for (Id position = 0; const ShownAttribute& attribute : kShownAttributes) {
    ++position;
    const double value = GetCardGenerateAttribute(owner, 1, 1, attribute.id);
    if (value == 0) continue;
    const Id column = drawn % 2;
    const Id row = drawn / 2;
    ++drawn;
    const Node line =
        Layer(0, Concat(card, "_AttriBase", lines.named_by_position ? position : drawn), card,
              kClearColour, width, kLinePitch)
            .Pos(kMargin + column * width, BelowTop(170000) - row * kLinePitch);
    Sprite(0, line + "_AttriIcon", line, attribute.icon).InFlow(kLineGroup);
    const Node name = Label(0, line + "_AttriText", line,
                            GetClientShow(Concat("TankNature00", position)) + ":", 20)
                          .InFlow(kLineGroup);
    if (lines.fit_names) name.Fit(80000, 40000);
    const Node number =
        Label(0, line + "_AttriNum", line, IntToString(value), 20).InFlow(kLineGroup);
    if (value < 0) number.Colour("IC_024");
    line.Arrange(kLineGroup, kRowFromLeft, 5000);
  }
  return (drawn + 1) / 2;
}

std::string TalentText(Card owner) {
  const Faculty talent = GetCardGenerateTalentIDEx(owner, 1, kTraitCategory, 0);
  const std::string description = GetFacultyDescription(owner, 1, talent, 1);
  TextList params;
  // The picture name goes in front of the pieces of the description, so they start at the second
  // parameter. Without a description the text gets no parameters at all.
  if (!description.empty()) {
    params = StringToken(description, "_");
    params.insert(params.begin(), "djbb-013a");
  }
  return GetClientShow("StampInfo006", params);
}

void DrawTalentBox(const Node& card, Card owner, double y) {
  constexpr Text kBox = "djbb-012";
  const Node box =
      Sprite(0, card + "_DescriptionBottom", card, kBox).Pos(PictureWidth(kItemCard) / 2, y);
  const Node text(box + "_Text");
  CreateRichText(0, text, box, TalentText(owner), PictureWidth(kBox) - 20000, 0);
  // The text is 20000 narrower than the box and starts at 10000, which leaves equal margins on
  // both sides.
  text.Anchor(0, 50).Pos(10000, PictureHeight(kBox) / 2);
}

}  // namespace

Node ItemCardFrame(const Node& card, Text frame_picture) {
  return Sprite(0, card + "_Mapping", card, frame_picture)
      .Anchor(0, 100)
      .Pos(kMargin, BelowTop(kMargin));
}

Node DrawItemCardPicture(const Node& card, Text frame_picture, Fund item, Text type_picture) {
  const Node frame = ItemCardFrame(card, frame_picture);
  const Node picture =
      Sprite(0, frame + "_ItemMapping", frame, GetFundResource(item, kFramedFundIcon))
          .Pos(PictureCentre(frame_picture));
  LevelMark(0, frame + "_ItemLevelMapping", frame, AskItemMarks(item).level)
      .Pos(ui::Within(frame_picture, 100, 100));
  TypeMark(frame, type_picture);
  return picture;
}

void DrawItemCardTexts(const Node& card, Fund item, AttributeLines lines) {
  Label(0, card + "_Title", card, GetFundName(item), 26).Anchor(0, 50).Pos(150000, BelowTop(55000));
  Label(0, card + "_Num", card, GetClientShow("ItemBagText001", {IntToString(getFundValue(item))}),
        20)
      .Anchor(0, 50)
      .Pos(150000, BelowTop(100000));

  const Card owner = First(CostumeCards(item));
  const Id rows = owner != 0 ? DrawAttributes(card, owner, lines) : 0;
  // The depths below suit a single row of attributes. Three rows give a shift of 64000, which puts
  // the talent box at a depth of 279000 instead of 215000, and the description moves by the same
  // amount.
  const double shift = (rows - 1) * kLinePitch;
  DrawTalentBox(card, owner, BelowTop(215000) - shift);
  Label(0, card + "_Text2", card, GetFundAchievementDescription(item), 18)
      .TextBox(PictureWidth(kItemCard) - 2 * kMargin)
      .Align(0)
      .Anchor(0, 100)
      .Pos(kMargin, BelowTop(260000) - shift);
}

}  // namespace sortie::building_ui
