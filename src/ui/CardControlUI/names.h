// The ids, keys and node names that the card screens share.
#pragma once

#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"

namespace sortie::global {

inline constexpr GlobalKey Gacha_Produce_Line{"Gacha_Produce_Line"};
inline constexpr GlobalKey NEW_CARD_BeforeEXP{"NEW_CARD_BeforeEXP"};

}  // namespace sortie::global

namespace sortie::card_control_ui {

inline constexpr UiMessageId UI_PRESENT_NEXT_CARD{250};
inline constexpr UiMessageId UI_SHOW_EXP_CARD{251};
inline constexpr UiMessageId UI_PLAY_ABSORPTION{34012};
inline constexpr UiMessageId UI_REFRESH_FORMATION_SLOT{34021};
inline constexpr UiMessageId UI_SHOW_ITEM_LIST{34884};

inline constexpr MouseEventId MOUSE_LEVEL_UP_CLOSE{11811};
inline constexpr MouseEventId MOUSE_STAR_UP_RESULT_CLOSE{11820};
inline constexpr MouseEventId MOUSE_OPEN_STAR_UP{13205};
inline constexpr MouseEventId MOUSE_REVEAL_CONTINUE{13701};
inline constexpr MouseEventId MOUSE_ITEM_LIST_CLOSE{13710};
inline constexpr MouseEventId MOUSE_ITEM_LIST_IDLE{13712};
inline constexpr MouseEventId MOUSE_EXP_CARD_CLOSE{14301};
inline constexpr MouseEventId MOUSE_STAR_UP_CONFIRM{15101};
inline constexpr MouseEventId MOUSE_STAR_UP_LEVEL_TOO_LOW{15104};
inline constexpr MouseEventId MOUSE_STAR_UP_COSTS_UNMET{15105};
inline constexpr MouseEventId MOUSE_SHOW_EXP_CARD{778855};
inline constexpr MouseEventId MOUSE_REVEAL_CARD{778856};
inline constexpr MouseEventId MOUSE_OPEN_LEVEL_UP{778866};
inline constexpr MouseEventId MOUSE_STAR_UP_CLOSE{778899};

inline constexpr Id kExperienceTick = 3100;

// A tap cancels whatever the presentations still have pending in this queue.
inline constexpr Text kAcquisitionQueue = "Card_Get";
// The `Type` of an experience card that comes from the acquisition queue.
inline constexpr Text kFirstExpCard = "FirstExpCard";
inline constexpr Text kFanfare = "chucihuode";

// What the `TYPE` of a control says that it stands for.
enum Acquired : Id { kAcquiredCard = 0, kAcquiredItem = 1 };

// Novice steps.
inline constexpr Id kFirstCardStep = 41020;
inline constexpr Id kFirstCardsSeenStep = 41022;

inline constexpr Text kOpeningLayer = "Main_InterfaceForm_Senior_CardAccess";
inline constexpr Text kRevealLayer = "Main_InterfaceForm_Senior_CardAccessrenwu";
inline constexpr Text kItemListLayer = "Main_InterfaceForm_Senior_get_item_back_layer";
inline constexpr Text kStarUpPanel = "Main_InterfaceForm_JuniorUpdaimu_BG";
inline constexpr Text kLevelUpPanel = "LevelUp_BackgroundPicture";

}  // namespace sortie::card_control_ui
