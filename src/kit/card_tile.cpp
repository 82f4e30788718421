/*
 * Reads a card's portrait, class icon and star count through host getters and requests, and draws
 * stars and badges as named nodes. StarCount only supplies a number; DrawStars takes it together
 * with the lit count, and DrawStripStars wraps DrawStars for the strip's layout. New nodes take
 * their time from the node they are drawn under, so no function here asks for one.
 */
#include "kit/card_tile.h"

#include "base/serial_params.h"
#include "host/models.h"
#include "kit/forms.h"
#include "kit/styles.h"
#include "protocol/invoke_ids.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"

namespace sortie {

bool IsExperienceCard(Card card) { return GetCapsuledeployTag(card) == kExperienceCard; }

std::string CardPortrait(Card card, Id generation) {
  return HeadSquare(GetCardGenerateModelIDDetailed(card, generation));
}

std::string WornPortrait(Card card) { return HeadSquare(GetCardModelId(card)); }

std::string RaceClassIcon(Appearance appearance) {
  return LastItem(RaceStyle(appearance), "CLASS_SMALL_ICON").Picture();
}

std::string OwnClassIcon(Appearance appearance) {
  SerialParamTable request;
  setSerialParamTableItem(request, kPrimarySlot, BoxList{appearance, "JDDT_MARK"});
  return Request(INVOKE_APPEARANCE_ICON_FOR_CODE, request).Primary().String();
}

std::string ClassIcon(Appearance appearance) {
  const std::string own = OwnClassIcon(appearance);
  return own.empty() ? RaceClassIcon(appearance) : own;
}

Id StarsForRarity(Id rarity) { return Ask(INVOKE_STARS_FOR_VALUE, rarity).Int(); }

// A skill level other than 0 or 1 in the marriage category gives 0, with which DrawStars draws
// nothing.
Id StarCount(Card card, Id rarity) {
  switch (CardFacultySkillLv(card, kMarriageCategory)) {
    case 0:
      return StarsForRarity(rarity);
    case 1:
      return GetCardGenerateMaxGenerate(card, 1);
    default:
      return 0;
  }
}

std::vector<Node> DrawStars(const Node& row, Text prefix, Id count, Id lit, StarLayout layout,
                            const StarPictures& pictures) {
  std::vector<Node> stars;
  for (Id number = 1; number <= count; ++number) {
    // With `count` 5 and `lit` 2, stars 1 and 2 are lit, star 3 gets the `next` picture, and 4 and
    // 5 the unlit one. With `lit` 5 no number reaches `lit` + 1, so `next` does not appear.
    const Text unlit = number == lit + 1 ? pictures.next : pictures.unlit;
    const Node star = Sprite(row.time(), Concat(prefix, "Fightstar", number), row,
                             number <= lit ? pictures.lit : unlit);
    if (layout.mode == kRowFromLeft) star.Anchor(0, 0);
    if (layout.mode != kRowCentred) star.Pos(0, 0);
    stars.push_back(star.InFlow(layout.flow_group));
  }
  // Runs after the loop, once all the stars have joined the flow group that it spaces out.
  row.Arrange(layout.flow_group, layout.mode, layout.gap);
  return stars;
}

void DrawStripStars(const Node& strip, Id count, Id lit) {
  const Node row = Layer(strip.time(), strip.name() + "_textTR", strip, kClearColour, 40000, 20000)
                       .Anchor(0, 0)
                       .Pos(52000, 2000);
  // The row is both parent and name prefix, so the first star's name ends in "_textTRFightstar1".
  DrawStars(row, row, count, lit, kStarsFromLeft);
}

void DrawRarityBadge(const Node& frame, Id rarity) {
  Sprite(frame.time(), frame + "_Rarity", frame, GetRareResource(rarity, 1))
      .Anchor(0, 100)
      .Pos(10000, PictureHeight(kCardFrame) - 10000);
}

void OpenCardInfoOnClick(const Node& tile, Card card) {
  tile.Keep(data::HarbourCard, card)
      .Keep(data::Type1, data::kChapterAward)
      .OnClick(MOUSE_CARD_INFO);
}

}  // namespace sortie
