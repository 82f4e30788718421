// The parts of the goods list that more than one handler draws or reads.
#pragma once

#include "kit/node.h"

namespace sortie::building_ui::harbour {

inline constexpr Text kGoodsGrid =
    "Main_InterfaceForm_Junior_jungangshop_TheSpecificChoiceofAmmunition_Bottom";
inline constexpr Text kSelectAllButton = "Main_InterfaceForm_Junior_jungangshop_SelectbottomBG";
inline constexpr Text kBuyAllButton = "Main_InterfaceForm_Junior_jungangshop_BuyAll_BT";
inline constexpr Text kCellPicture = "gk-005";
inline constexpr Text kHeadFrame = "zdjm-029";
inline constexpr Text kSelectBoxPicture = "yxsz-014";
inline constexpr Text kPriceSuffix = "_Numofmoney";

// Counted from 1.
inline Node GoodsCell(Id number) { return Node(Concat(kGoodsGrid, "wupingbottom_", number)); }
inline Node SelectBox(const Node& cell) { return Node(cell + "_SignBG"); }

// Draws the good as locked, sold out or on sale, and says whether it is on sale.
bool FillCell(const Node& cell, Id number, ProduceRule good);
void CoverAsSold(const Node& cell);
// The head in its frame; a role card also shows its class, side view and rarity.
Node CardHead(Text name, Text parent, Card card);
// The tick in a select box or on the select-all button, in place of the earlier one.
void DrawSelectMark(const Node& box, bool selected);
// How many silver refreshes are left, in the button's corner.
void DrawCountBadge(const Node& button, Text button_picture, Id count);

// The buy-all's total, which counts every price as money, whatever its fund.
inline Node TotalLabel() { return Node(kBuyAllButton + "_BuyAll_Money_Label"); }
inline Node TotalIcon() { return Node(kBuyAllButton + "_BuyAll_Money_Icon"); }
// The cells of those select boxes that still exist.
std::vector<Node> CellsOf(const TextList& boxes);
double TotalPrice(const std::vector<Node>& cells);
void ShowTotal(double total);

// Ends a buy-all, finished or not.
void ForgetPendingGoods();

}  // namespace sortie::building_ui::harbour
