/*
 * Draws one row of the mission list, from the mission's rule to its nodes. DrawRow first sorts the
 * rule's awards into an Awards, which the icon, the strip of awards and the data kept on the row
 * all read, and then asks IsFetchable which of two forms the row takes. A fetchable row can be
 * clicked and carries its mission; another shows its progress through DrawProgress instead. The
 * child nodes take their names and places from the row, so the row button has to be made first.
 */
#include "ui/AwardUI/mission_row.h"

#include "base/lists.h"
#include "host/crafts.h"
#include "host/texts.h"
#include "kit/card_tile.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/styles.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/controls.h"

namespace sortie::award_ui {
namespace {

constexpr Text kIconFrame = "cj-008";
constexpr double kWordsX = 125000;
constexpr double kAwardsY = 20000;
constexpr Id kAwardGroup = 1;

enum class AwardClass { kFund, kCard, kExperience, kOther };

// The first test that fits wins, so an award that counts as a fund is never taken for a card or
// for experience. What fits none becomes kOther, which Awards leaves out.
AwardClass Classify(const ResourceStruct& award) {
  const Fund fund = GetFundFromResourceStruct(award);
  const ResourceKind kind = GetTypeFromResourceStruct(award);
  if (fund == kMoney || fund == kDiamonds || kind == kFundKind) return AwardClass::kFund;
  if (kind == kCardKind) return AwardClass::kCard;
  if (GetCraftFromResourceStruct(award) == kCommanderCraft) return AwardClass::kExperience;
  return AwardClass::kOther;
}

// Reads the rule's awards once and sorts them by class. Funds go into two lists, because the strip
// shows them mixed with experience while the popup's data keeps the two apart.
struct Awards {
  explicit Awards(ProduceRule mission) {
    for (const ResourceStruct& award : GetProduceLineAward(mission, kAnyKind)) {
      switch (Classify(award)) {
        case AwardClass::kFund:
          funds.push_back(award);
          amounts.push_back(award);
          break;
        case AwardClass::kExperience:
          experience = GetValueFromResourceStruct(award);
          amounts.push_back(award);
          break;
        case AwardClass::kCard:
          cards.push_back(award);
          break;
        case AwardClass::kOther:
          break;
      }
    }
  }

  ResourceList funds, cards;
  // Funds and experience together, in the rule's order.
  ResourceList amounts;
  double experience = 0;
};

Box Boxed(const ResourceList& awards) {
  BoxList boxes;
  for (const ResourceStruct& award : awards) boxes.push_back(ResourceDataToEncryptdata(award));
  return boxes;
}

// The styles follow the order of the cards, so the search for the last head favours the last card.
// The result is empty when no style has such an item, and DrawIcon tests for that.
StyleItem LastHead(const ResourceList& cards) {
  IdList styles;
  for (const ResourceStruct& award : cards) {
    styles.push_back(ModelStyle(GetCardGenerateModelIDDetailed(
        GetCapsuleFromResourceStruct(award), GetCardGenerateFromResourceStruct(award))));
  }
  return LastItem(styles, "Head_Square");
}

void DrawIcon(const Node& row, ProduceRule mission, const ResourceList& cards) {
  const Node frame =
      Sprite(0, row + "IconBottom", row, kIconFrame).Pos(62000, PictureHeight(kRowPicture) / 2);
  // A mission without cards shows its own icon, shrunk or stretched to the frame. One with cards
  // shows a card's head behind a mask, and if no head is found the frame stays empty.
  if (cards.empty()) {
    Sprite(0, row + "Icon", frame, GetAchievemtProduceIcon(mission))
        .Pos(PictureCentre(kIconFrame))
        .Fit(PictureWidth(kIconFrame), PictureHeight(kIconFrame));
  } else if (const StyleItem head = LastHead(cards)) {
    const Node masked(frame + "Icon");
    CreateMaskedSprite(0, masked, frame, "mb-007", masked + "IconMask");
    masked.Pos(PictureCentre(kIconFrame));
    Sprite(0, masked + "_HeadMapping", masked, head.Picture()).Scale(46);
  }
}

void WriteWords(const Node& row, ProduceRule mission) {
  const double top = PictureHeight(kRowPicture);
  Label(0, row + "_Title", row, GetAchievemtProduceName(mission), 22)
      .Anchor(0, 50)
      .Pos(kWordsX, top - 22000);
  Label(0, row + "_Word1", row, GetAchievemtProduceDesc(mission), 16)
      .Align(0)
      .TextBox(430000)
      .Anchor(0, 100)
      .Pos(kWordsX, top - 38000);
}

// A place on the strip of awards: words, and a picture after them.
Node AwardPlace(const Node& row, Text name, Id place) {
  // Places count from 1 and lie 110000 apart, after the caption: place 1 is at 125000 + 70000 =
  // 195000, place 2 at 305000.
  return Layer(0, name, row, kClearColour, 110000, 0)
      .Pos(kWordsX + 70000 + 110000 * (place - 1), kAwardsY);
}

double FundIconScale(Fund fund, Version version) {
  const bool large = version == Version::kOld || PictureHeight(FundIcon(fund)) > 60000;
  // Reads as (bag item and large) ? 40 : 65. The older version treats each bag item's icon as
  // large; the live one does so only above a height of 60000, so an icon of exactly 60000 keeps
  // 65.
  return GetFundType(fund) == kBagItemType && large ? 40 : 65;
}

void DrawAmount(const Node& row, Id place, const ResourceStruct& award, Version version) {
  const Node slot = AwardPlace(row, Concat(row, "_TextBottom", place), place);
  Label(0, Concat(slot, "_AwardWordNum", place), slot,
        IntToString(GetValueFromResourceStruct(award)), 18)
      .InFlow(kAwardGroup);
  // The amounts mix funds with experience, so the class is asked again here to choose the icon and
  // its scale.
  const bool experience = Classify(award) == AwardClass::kExperience;
  const Fund fund = GetFundFromResourceStruct(award);
  Sprite(0, slot + "_AwardIcon", slot, experience ? kExperienceIcon : Text(FundIcon(fund)))
      .Scale(experience ? 80 : FundIconScale(fund, version))
      .InFlow(kAwardGroup);
  // Comes last, since it lines up the words and the picture that joined the group above.
  slot.Arrange(kAwardGroup, kRowFromLeft, 2000);
}

void DrawCardName(const Node& row, Id place, const ResourceStruct& award) {
  // The slot's name has no number, unlike those of DrawAmount, so the two cannot clash. It also
  // means a row has a single card slot.
  const Node slot = AwardPlace(row, row + "_TextBottom", place);
  const std::string name = GetCardGenerationName(GetCapsuleFromResourceStruct(award),
                                                 GetCardGenerateFromResourceStruct(award));
  Label(0, slot + "_CardName", slot, name, 18).InFlow(kAwardGroup);
  Sprite(0, slot + "_CardPicture", slot, "cj-011").InFlow(kAwardGroup);
  slot.Arrange(kAwardGroup, kRowFromLeft, 2000);
}

void DrawAwardStrip(const Node& row, const Awards& awards, Version version) {
  if (awards.amounts.empty() && awards.cards.empty()) return;
  Label(0, row + "_AwardWord", row,
        GetClientShow(version == Version::kLive ? "AwardInfo007" : "AwardJiangli001"), 18)
      .Anchor(0, 50)
      .Pos(kWordsX, kAwardsY);
  // Only the last card is named, in the place after the amounts: with two amounts it takes place
  // 3.
  if (!awards.cards.empty())
    DrawCardName(row, GetArraySize(awards.amounts) + 1, awards.cards.back());
  Id place = 0;
  for (const ResourceStruct& award : awards.amounts) DrawAmount(row, ++place, award, version);
}

}  // namespace

void DrawRow(Id slot, ProduceRule mission, Version version) {
  const Awards awards(mission);
  const bool fetchable = IsFetchable(mission);
  // Slot 1 sits at 460000 and each next one 125000 lower, which puts slot 4 at 85000.
  const Node row = Button(0, Row(slot), kScreen, fetchable ? "cj-004" : kRowPicture)
                       .Pos(ScreenWidth() / 2 + 20000, 460000 - 125000 * (slot - 1));
  SetButtonClickDelay(0, row, ui::kClickDelay);
  if (fetchable) {
    // Only a fetchable row gets the mission and the click, so the award popup cannot be opened
    // from an unfinished one.
    row.Keep(data::ProduceLine, mission).OnClick(MOUSE_MISSION_ROW);
    Sprite(0, row + "_LastIcon", row, "cj-005")
        .Pos(PictureWidth(kRowPicture) - 70000, PictureHeight(kRowPicture) / 2);
  }
  DrawIcon(row, mission, awards.cards);
  WriteWords(row, mission);
  DrawAwardStrip(row, awards, version);
  // The progress takes the right end of the row, where a fetchable row has its icon, so a row
  // shows one or the other.
  if (!fetchable) DrawProgress(row, mission, version);
  row.Keep(data::Money, Boxed(awards.funds))
      .Keep(data::Card, Boxed(awards.cards))
      .Keep(data::Exp, awards.experience);
}

}  // namespace sortie::award_ui
