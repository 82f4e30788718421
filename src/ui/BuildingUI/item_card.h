// The card that describes an item, in the shop's preview and in the item source panel.
#pragma once

#include "kit/node.h"

namespace sortie::building_ui {

inline constexpr Text kItemCard = "dj-001";

struct ShownAttribute {
  Id id;
  Text icon;
};
// In display order. The key of an attribute's name ends in its position, counted from 1.
inline constexpr ShownAttribute kShownAttributes[] = {
    {2, "kpxx-035"}, {0, "kpxx-034"}, {8, "kpxx-033"}, {3, "kpxx-032"}, {4, "kpxx-031"},
    {9, "kpxx-030"}, {5, "kpxx-029"}, {6, "kpxx-028"}, {7, "kpxx-027"},
};

// The empty frame "_Mapping" in the card's top-left corner.
Node ItemCardFrame(const Node& card, Text frame_picture);
// That frame with the item's picture, its level mark and the given type mark.
Node DrawItemCardPicture(const Node& card, Text frame_picture, Fund item, Text type_picture);

struct AttributeLines {
  // Whether a line's name ends in its attribute's position, instead of counting the lines.
  bool named_by_position = false;
  bool fit_names = false;
};
// The name, the amount owned, the attributes and talent of the card that the item belongs to, and
// the description.
void DrawItemCardTexts(const Node& card, Fund item, AttributeLines lines = {});

}  // namespace sortie::building_ui
