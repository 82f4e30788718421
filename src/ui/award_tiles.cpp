/*
 * Fills award frames that the caller has already placed: a title above, a picture in the middle,
 * then the marks. Positions are worked out from the size of the frame's picture, so its name is
 * passed along with the node. The names of the pieces are built on the frame's own, so each frame
 * needs a name of its own.
 */
#include "ui/award_tiles.h"

#include "kit/card_tile.h"

namespace sortie::ui {
namespace {

// Anchored by the middle of its lower edge, 4000 above the frame, so larger titles grow upwards.
void DrawTitle(Text name, const Node& frame, Text frame_picture, Text title, double size) {
  Label(0, name, frame, title, size)
      .Pos(PictureWidth(frame_picture) / 2, PictureHeight(frame_picture) + 4000)
      .Anchor(50, 0)
      .Outline(2000);
}

}  // namespace

Node DrawAwardItem(const Node& frame, Text frame_picture, Id number, Fund fund, FundPicture icon) {
  DrawTitle(frame + "_MoneyName", frame, frame_picture, GetFundName(fund), 16);
  RequestItemFrame(0, fund, frame);
  Node topmost = Sprite(0, frame + "_CostIcon", frame, GetFundResource(fund, icon))
                     .Pos(PictureCentre(frame_picture));
  const ItemMarks marks = AskItemMarks(fund);
  if (!marks.level.empty()) {
    topmost = LevelMark(0, Concat(frame, "_LevelIcon", number), frame, marks.level)
                  .Pos(PictureWidth(frame_picture) - 2000, PictureHeight(frame_picture) - 2000)
                  .Scale(85);
  }
  DrawTypeColumn(frame, marks.types);
  return topmost;
}

void DrawAwardCard(const Node& frame, Text frame_picture, Card card) {
  DrawTitle(frame + "_TitleText", frame, frame_picture, GetCardGenerationName(card, 1), 18);
  // Centred by kCardFrame and not by `frame_picture`, so the two should be of one size.
  Sprite(0, frame + "_HeadSquare", frame, CardPortrait(card))
      .Pos(PictureCentre(kCardFrame))
      .Scale(IsExperienceCard(card) ? 35 : 60);
}

void DrawAwardCardBadges(const Node& frame, Id rarity, Text class_icon, Id stars) {
  DrawRarityBadge(frame, rarity);
  const Node strip = Sprite(0, frame + "_BlackBottom", frame, kCardStrip)
                         .Pos(PictureWidth(kCardFrame) / 2, 4000)
                         .Anchor(50, 0);
  Sprite(0, strip + "_TankType", strip, class_icon).Pos(3000, 2000).Anchor(0, 0);
  DrawStripStars(strip, stars, 1);
}

}  // namespace sortie::ui
