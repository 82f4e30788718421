// What the result rows of both sides have in common.
#pragma once

#include "kit/node.h"
#include "ui/BattleUI/settlement/outcome.h"

namespace sortie::battle_ui::settlement {

// Both sides place a row's contents by the size of this picture.
inline constexpr Text kRowPicture = "zdjs-004";

// One unit's row. Its pictures turn grey when the unit was destroyed.
struct ResultRow {
  Node frame;
  Id number;
  bool destroyed;

  // The rows of a side are stacked from its top, `row_height` high each.
  static ResultRow Create(Text side, Id number, Text picture, double x, double row_height,
                          bool destroyed);

  const Node& Shade(const Node& picture) const;
  Node Picture(Text name, Text picture) const;

  void SlideBy(double distance) const;
  // Nothing is drawn for an appearance without one.
  void DrawClassIcon(Text name, Appearance appearance, double x, Version version) const;
  Node DrawLevel(Text name, Id level) const;
  Node DrawSideIcon(Text name, Model model) const;
  void DrawRankMark(Text name, Text side_icon, Id rarity) const;
};

Node SideLayer(Text side, double x);
Node StarHolder(Text name, Text side_icon);

}  // namespace sortie::battle_ui::settlement
