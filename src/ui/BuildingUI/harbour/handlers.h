// The harbour shop, as the player meets it.
#pragma once

#include "host/types.h"

namespace sortie::building_ui::harbour {

inline constexpr MouseEventId MOUSE_CLOSE_HARBOUR_SHOP{14201};
inline constexpr MouseEventId MOUSE_CLOSE_PREVIEW{14203};
inline constexpr MouseEventId MOUSE_OPEN_REFRESH_PANEL{14211};
inline constexpr MouseEventId MOUSE_BUY_REFRESH{14212};
inline constexpr MouseEventId MOUSE_CLOSE_REFRESH_PANEL{14214};
inline constexpr MouseEventId MOUSE_BUY_CARD{14215};
inline constexpr MouseEventId MOUSE_BUY_ITEM{14216};
inline constexpr MouseEventId MOUSE_EXPERIENCE_INFO{14219};
inline constexpr MouseEventId MOUSE_TOGGLE_ALL_GOODS{14220};
inline constexpr MouseEventId MOUSE_TOGGLE_GOOD{14221};
inline constexpr MouseEventId MOUSE_BUY_ALL{14222};
inline constexpr MouseEventId MOUSE_CLOSE_BUY_ALL_RESULT{14223};
inline constexpr MouseEventId MOUSE_CONFIRM_BUY_ALL{14224};
inline constexpr MouseEventId MOUSE_CLOSE_BUY_ALL_CONFIRM{14225};
inline constexpr Id kRefreshTick = 2030;

// Coming and going. A free refresh that is due runs before the goods are shown.
void EnterShop();
void RouteCompletedRule();
void TickRefreshCountdown();
void CloseShop();

// The goods. The module leaves the list's trigger off; it is for the host to switch it on.
void BuildGoodsList();
void UpdateGoodsList();

// The paid refreshes.
void ShowRefreshPanel();
void CloseRefreshPanel();
void BuyRefresh();

// One good. Other screens open the previews too, without their prices.
void ShowCardPreview();
void ShowAttributeDetail();
void CloseAttributeDetail();
void ShowExperienceCard();
void ShowItemPreview();
void ShowExperienceOffer();
void ClosePreview();
void BuyGood();

// Several goods at once.
void ToggleGood();
void ToggleAllGoods();
void ShowBuyAllConfirm();
void CloseBuyAllConfirm();
void BuyAll();
void CountBoughtGood();
void ShowBuyAllResult();
void CloseBuyAllResult();

namespace dormant {
void RouteCompletedRule();
void ShowRefreshPanel();
void ShowExperienceOffer();
}  // namespace dormant

}  // namespace sortie::building_ui::harbour
