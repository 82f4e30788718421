/*
 * Builds the parts that the rows of both sides share. Create places a row's frame under its side,
 * and the drawing methods then hang pictures and texts on that frame. Pictures pass through Shade,
 * so the destroyed flag given at creation greys them without the callers asking.
 */
#include "ui/BattleUI/settlement/result_row.h"

#include "host/models.h"
#include "kit/card_tile.h"
#include "kit/forms.h"
#include "kit/styles.h"
#include "ui/BattleUI/settlement/result_page.h"

namespace sortie::battle_ui::settlement {

ResultRow ResultRow::Create(Text side, Id number, Text picture, double x, double row_height,
                            bool destroyed) {
  // Numbers start at 1, and a gap of 14000 separates the rows. At a row height of 50000 they stand
  // at 335000, 271000 and 207000.
  const Node frame = Sprite(0, Concat(side, "_LAdikuang_", number), side, picture)
                         .Pos(x, 335000 - (number - 1) * (row_height + 14000));
  const ResultRow row{frame, number, destroyed};
  row.Shade(frame);
  return row;
}

const Node& ResultRow::Shade(const Node& picture) const {
  return destroyed ? picture.State(kGreyed) : picture;
}

Node ResultRow::Picture(Text name, Text picture) const {
  return Shade(Sprite(0, name, frame, picture));
}

void ResultRow::SlideBy(double distance) const {
  // The rows slide in one after another: row 1 at 200, row 2 at 400, each taking 200.
  frame.At(200 + (number - 1) * 200).Run({MoveBy(200, distance, 0)});
}

void ResultRow::DrawClassIcon(Text name, Appearance appearance, double x, Version version) const {
  const std::string icon =
      version == Version::kLive ? ClassIcon(appearance) : RaceClassIcon(appearance);
  if (!icon.empty()) Picture(name, icon).Anchor(0, 0).Pos(x, 7000);
}

Node ResultRow::DrawLevel(Text name, Id level) const {
  // The level is text, so a destroyed unit shows in its colour and not through Shade.
  return PictureLabel(0, name, frame, Concat(level), kCardLevelFont)
      .Scale(70)
      .Colour(destroyed ? "IC_017" : "SC_009")
      .Outline(2000);
}

Node ResultRow::DrawSideIcon(Text name, Model model) const {
  return Picture(name, SideMiniature(model));
}

void ResultRow::DrawRankMark(Text name, Text side_icon, Id rarity) const {
  // The mark hangs on the side icon and not on the frame, so Picture cannot draw it.
  Shade(Sprite(0, name, side_icon, GetRareResource(rarity, 1)))
      .Anchor(0, 0)
      .Pos(2000, 4000)
      .Scale(70);
}

Node SideLayer(Text side, double x) {
  return Layer(0, side, kPage, kClearColour, 400000, 400000).Anchor(0, 0).Pos(x, 110000);
}

Node StarHolder(Text name, Text side_icon) { return Holder(0, name, side_icon).Pos(20000, -5000); }

}  // namespace sortie::battle_ui::settlement
