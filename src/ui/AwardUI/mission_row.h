// One row of the mission list.
#pragma once

#include "kit/node.h"
#include "ui/AwardUI/missions.h"

namespace sortie::award_ui {

inline constexpr Text kRowPicture = "cj-003";

// Slots count from 1, from the top.
inline Node Row(Id slot) { return Node(Concat(kScreen, "MissonBottom", slot)); }

// The row keeps the mission's awards for the popup.
void DrawRow(Id slot, ProduceRule mission, Version version);
// At the row's right end: how far the mission is, or the way to its next stage.
void DrawProgress(const Node& row, ProduceRule mission, Version version);

}  // namespace sortie::award_ui
