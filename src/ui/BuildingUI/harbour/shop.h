// What the shop's handlers share: the nodes that they find by name, and the pieces of their popups.
#pragma once

#include "ui/BuildingUI/harbour/handlers.h"
#include "ui/controls.h"
#include "ui/purchase.h"

namespace sortie::building_ui::harbour {

using ui::OnScreen;
using ui::Price;
using ui::Within;

inline constexpr Text kShop = "Main_InterfaceForm_Junior_jungangshop";
inline constexpr Text kRefreshPanel = "Main_InterfaceForm_Senior_EnergencyDeplBG1";
// The card preview and the experience card's panel.
inline constexpr Text kCardPopup = "Main_InterfaceForm_Senior_ShopTankTeamBG";
// The item preview, the experience offer and the buy-all's result.
inline constexpr Text kItemPopup = "Main_InterfaceForm_Senior_ItemTankShopBG";
inline constexpr Text kRefreshTimer = "Harbour_Timer";

inline constexpr Text kExperiencePicture = "djtb-031";
// The flow group of every row in the shop.
inline constexpr Id kRowGroup = 2;

// No building selected counts as the harbour.
bool HarbourIsSelected();

// A popup's root on the senior form, and the dark backdrop "_MaskBG" that most have under it.
Node PopupRoot(Text name, Text colour);
Node DarkPopup(Text name);
// "_CloseButton" in the screen's top-right corner. The back key presses it, too.
void DrawCloseButton(const Node& parent, MouseEventId close, bool on_back_key = true);
// The amount and "_GoldIcon", centred side by side. Returns the amount's label.
Node DrawPrice(const Node& parent, const Price& price, double y, Text label_suffix = "_Word");

// The goods cell, or another screen's frame, that opens a popup. It is noted in CURRENT_BUY_BUTTON.
Node NoteClickedGood();
// The frames of other screens have no price, and their popups sell nothing.
bool IsChapterAward(const Node& good);
Price CardPrice(const Node& good);
Price ItemPrice(const Node& good);
// "_Buy", which shows the price and carries the good's rule.
Node BuyButton(const Node& parent, Text picture, const Node& good, const Price& price,
               MouseEventId buy);
// "_Nobuy", which closes the popup.
Node DeclineButton(const Node& parent, Text picture);
// "_xiaodikuang" at the top of the card popup.
void DrawCardPopupTitle(Text title);

}  // namespace sortie::building_ui::harbour
