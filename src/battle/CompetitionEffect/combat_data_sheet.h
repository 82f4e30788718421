// What the combat-data list and a unit's detail draw alike.
#pragma once

#include "battle/CompetitionEffect/combat_tally.h"
#include "kit/node.h"

namespace sortie::competition_effect {

struct RowColours {
  Text odd_row;
  Text even_row;
  Text head_frame;
  double frame_opacity = 255;

  static RowColours Of(battle::Side side);
  Text Row(Id number) const { return number % 2 == 1 ? odd_row : even_row; }
};

// Draws the title bar and takes the rows of an earlier draw away. No view leaves the headers empty.
void StartSheet(Text sheet, const CombatView* view);

Node SheetRow(Text sheet, Id number, Text picture);
double RowMiddle();
// From the texts of a tally. Any other number of texts leaves the cells empty.
void FillCells(const Node& row, TextList texts);

// The x of the head in a unit's row.
inline constexpr double kHeadColumn = 105000;
Node HeadFrame(const Node& row, double x, Text picture, double opacity, bool survived);
// Greyed for a unit that did not survive, and still to be placed. Nothing for a model without one.
std::optional<Node> RowHead(const Node& row, const Node& parent, Unit unit, bool survived);
Node DeathMarker(const Node& head_frame, Text picture);

}  // namespace sortie::competition_effect
