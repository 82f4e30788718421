// Marking goods for the buy-all, and the total on its button.
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "ui/BuildingUI/buildings.h"
#include "ui/BuildingUI/harbour/goods.h"
#include "ui/BuildingUI/harbour/shop.h"

namespace sortie::building_ui::harbour {
namespace {

// Changes the picture and the kept flag together, because the next click reads the flag and not
// the picture.
void Mark(const Node& box, bool selected) {
  DrawSelectMark(box, selected);
  box.Keep(data::selected, selected);
}

// The global mirrors the button's flag, so both change here.
void MarkSelectAll(const Node& button, bool selected) {
  Mark(button, selected);
  global::NavalPort_SelectAll.Set(selected);
}

void ClearTotal() {
  TotalLabel().Caption("");
  TotalIcon().Hide();
}

}  // namespace

// Ticked or not, the sprite has the same name. Clearing a box means drawing it with a blank
// picture.
void DrawSelectMark(const Node& box, bool selected) {
  Sprite(0, box + "_signbottom", box, selected ? "kpxx-046" : kBlankPicture)
      .Pos(PictureCentre(kSelectBoxPicture));
}

// The rule is kept on the cell around a select box, hence the step to the parent. Boxes that have
// since vanished from the list are left out.
std::vector<Node> CellsOf(const TextList& boxes) {
  std::vector<Node> cells;
  for (const std::string& box : boxes) {
    if (Node(box).Exists()) cells.emplace_back(GetUIObjectFather(box));
  }
  return cells;
}

// Adds up bare amounts without regard to the fund, while ShowTotal measures the sum against
// kMoney.
double TotalPrice(const std::vector<Node>& cells) {
  double total = 0;
  for (const Node& cell : cells) total += ui::PriceOf(cell.Kept(data::HarbourProduce).Int()).amount;
  return total;
}

// A total of 0 hides label and icon. One above the player's kMoney changes colour, and an exact
// match still counts as affordable.
void ShowTotal(double total) {
  TotalLabel()
      .Caption(IntToString(total))
      .Visible(total > 0)
      .Colour(total > getFundValue(kMoney) ? "SC_073" : "IC_003");
  TotalIcon().Visible(total > 0);
  Node(kBuyAllButton).Keep(data::costmoney, total);
}

void ToggleGood() {
  const Node box = ClickedNode();
  const Node select_all(kSelectAllButton);
  const bool selected = !box.Kept(data::selected).Bool();
  Mark(box, selected);

  TextList marked = global::NavalPort_SelectedName.Strings();
  if (selected) {
    marked.push_back(box.name());
    // Marking the last open box ticks select-all as well. With three boxes that happens at the
    // third mark, and unmarking any of them clears it again.
    if (marked.size() == select_all.Kept(data::UINames).List().size())
      MarkSelectAll(select_all, true);
  } else {
    std::erase(marked, box.name());
    MarkSelectAll(select_all, false);
  }
  global::NavalPort_SelectedName.Set(marked);
  if (marked.empty()) return ClearTotal();
  ShowTotal(TotalPrice(CellsOf(marked)));
}

// Builds the list of marked boxes anew and does not add to the old one, so goods marked singly
// before are not counted twice.
void ToggleAllGoods() {
  const Node button = ClickedNode();
  const bool selected = !button.Kept(data::selected).Bool();
  MarkSelectAll(button, selected);

  TextList marked;
  for (const std::string& box : button.Kept(data::UINames).Strings()) {
    if (!Node(box).Exists()) continue;
    Mark(Node(box), selected);
    if (selected) marked.push_back(box);
  }
  global::NavalPort_SelectedName.Set(marked);

  const double total = TotalPrice(CellsOf(marked));
  if (total > 0) return ShowTotal(total);
  Node(kBuyAllButton).Keep(data::costmoney, total);
  if (!selected) ClearTotal();
}

}  // namespace sortie::building_ui::harbour
