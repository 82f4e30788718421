/*
 * Lays out the table that the combat-data list and a unit's detail have in common. StartSheet
 * comes first: it draws the title bar with its headers and clears old rows. SheetRow then places a
 * row by its number, and the remaining functions put the head, its frame, the marker and the
 * figures into it. Nodes are found again by names built from the sheet's or row's name, so nothing
 * is remembered here between draws. Headers and cells take their x from the same column table,
 * which keeps them in line.
 */
#include "battle/CompetitionEffect/combat_data_sheet.h"

#include "battle/unit_model.h"
#include "host/texts.h"
#include "kit/styles.h"
#include "protocol/combat_data.h"

namespace sortie::competition_effect {
namespace {

constexpr Text kTitlePicture = "zdtj-009";

// The header and cell fields are suffixes for node names. The two keys name the header's text, one
// for hits dealt and one for hits taken.
struct Column {
  Text header;
  Text cell;
  // Texts are right-aligned on it.
  double x;
  Text dealt_key;
  Text taken_key;
};
// The order must match that of Tally::Texts, because FillCells hands the texts out from left to
// right without looking at what they are.
constexpr Column kColumns[] = {
    {"_shanghai", "_Data1", 220000, "BattleStatistics001", "BattleStatistics006"},
    {"_tiaodan", "_Data2", 330000, "BattleStatistics002", "BattleStatistics007"},
    {"_baoji", "_Data3", 425000, "BattleStatistics003", "BattleStatistics008"},
    {"_jichuanlv", "_Data4", 535000, "BattleStatistics004", "BattleStatistics009"},
    {"_beijichuanlv", "_Data5", 640000, "BattleStatistics005", "BattleStatistics010"},
};
// This column may hold a second line, for ricochets. The index has to move with the column if the
// table is reordered.
constexpr const Column& kLandedColumn = kColumns[2];

double RowHeight() { return PictureHeight("zdtj-002"); }

std::string Heading(const Column& column, const CombatView* view) {
  return view ? GetClientShow(view->dealt ? column.dealt_key : column.taken_key) : "";
}

}  // namespace

RowColours RowColours::Of(battle::Side side) {
  return side.Pick<RowColours>({"zdtj-001", "zdtj-002", "zdjm-026", 150},
                               {"zdtj-011", "zdtj-012", "zdjm-027", 77});
}

void StartSheet(Text sheet, const CombatView* view) {
  const Node bar = Sprite(0, combat_data::TitleBarName(sheet), sheet, kTitlePicture);
  bar.Anchor(0, 100).Pos(162000, ScreenHeight() - 32000);
  for (const Column& column : kColumns) {
    Label(0, bar.name() + column.header, bar, Heading(column, view), 24)
        .Colour("SC_075")
        .Anchor(100, 50)
        .Pos(column.x, PictureHeight(kTitlePicture) / 2);
  }
  // Earlier rows are cleared by number, without knowing how many were drawn. A row numbered above
  // kMaxRows would not be reached.
  for (Id row = 1; row <= combat_data::kMaxRows; ++row) {
    Node(combat_data::RowName(sheet, row)).Remove();
  }
}

Node SheetRow(Text sheet, Id number, Text picture) {
  // The centre line of row 1. Each later row lies one row height lower, so row 3 is two heights
  // below it.
  const double first_y = ScreenHeight() - 66000 - PictureHeight(kTitlePicture);
  return Sprite(0, combat_data::RowName(sheet, number), sheet, picture)
      .Pos(500000, first_y - static_cast<double>(number - 1) * RowHeight());
}

double RowMiddle() { return RowHeight() / 2; }

// Five texts fill one cell per column. With six, the third and fourth share the landed column, one
// above the other, and the fifth and sixth go to the last two columns.
void FillCells(const Node& row, TextList texts) {
  constexpr std::size_t kWithRicochets = std::size(kColumns) + 1;
  const bool has_ricochets = texts.size() != std::size(kColumns);
  // Six blanks are enough for every write below, so the iterator cannot run past the end. The list
  // is a copy, so the caller's texts are untouched.
  if (has_ricochets && texts.size() != kWithRicochets) texts.assign(kWithRicochets, "");

  const double middle = RowMiddle();
  auto text = texts.begin();
  for (const Column& column : kColumns) {
    // Each call uses up one text, so the order of the calls decides which text lands where.
    const auto write = [&](Text suffix, double size, double y) {
      Label(0, Concat(row.name(), column.cell, suffix), row, *text++, size)
          .Anchor(100, 50)
          .Pos(column.x + 6000, y);
    };
    // Compares addresses, not contents. Both names must stay references into kColumns, as a copy
    // would never match.
    if (has_ricochets && &column == &kLandedColumn) {
      write("", 22, middle + 12000);
      write("Y", 16, middle - 12000);
    } else {
      write("", 22, middle);
    }
  }
}

Node HeadFrame(const Node& row, double x, Text picture, double opacity, bool survived) {
  const Node frame = Sprite(0, row.name() + "_HeadBottom", row, picture);
  frame.Scale(68).Opacity(opacity).Pos(x, RowMiddle());
  if (!survived) frame.State(kGreyed);
  return frame;
}

std::optional<Node> RowHead(const Node& row, const Node& parent, Unit unit, bool survived) {
  const StyleItem item = LastItem(ModelStyle(battle::BaseModel(unit)), "Head_Square");
  // The missing picture is reported to the caller as an empty result, and no node is made.
  if (!item) return std::nullopt;
  const Node head = Sprite(0, row.name() + "_Head", parent, item.Picture());
  if (!survived) head.State(kGreyed).Opacity(153);
  return head;
}

Node DeathMarker(const Node& head_frame, Text picture) {
  return Sprite(0, head_frame.name() + "_AngelIcon", head_frame, picture);
}

}  // namespace sortie::competition_effect
