// The contents of the item and card frames that stand in rows on an award panel.
#pragma once

#include "kit/item_tile.h"

namespace sortie::ui {

// The flow groups of a panel's two rows.
inline constexpr Id kAwardItemGroup = 3;
inline constexpr Id kAwardCardGroup = 37;

// The name, the host's frame, the icon and the marks of the item in place `number`. Returns the
// level mark, or the icon when the item has no level.
Node DrawAwardItem(const Node& frame, Text frame_picture, Id number, Fund fund, FundPicture icon);

// The name above the frame, and the portrait in it.
void DrawAwardCard(const Node& frame, Text frame_picture, Card card);
// A role card's rarity badge and its strip, with the first of its stars lit.
void DrawAwardCardBadges(const Node& frame, Id rarity, Text class_icon, Id stars);

}  // namespace sortie::ui
