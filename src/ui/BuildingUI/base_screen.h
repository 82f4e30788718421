// The base screen: the map of buildings, the ring of actions, and the panels that the ring opens.
#pragma once

#include "host/types.h"

namespace sortie::building_ui {

// These ids are bound to nodes by the code that draws them, and a handler then learns the details
// from what the clicked node keeps. A new button therefore needs both its id here and the data its
// handler will read.
inline constexpr MouseEventId MOUSE_HARVEST{13003};
inline constexpr MouseEventId MOUSE_OPEN_UPGRADE{13004};
inline constexpr MouseEventId MOUSE_OPEN_BUILDING_INFO{13005};
inline constexpr MouseEventId MOUSE_OPEN_ACCELERATION{13006};
inline constexpr MouseEventId MOUSE_OPEN_CANCEL{13007};
inline constexpr MouseEventId MOUSE_CLOSE_ACCELERATION{13011};
inline constexpr MouseEventId MOUSE_ACCELERATE{13012};
inline constexpr MouseEventId MOUSE_CLOSE_BUILDING_PANEL{13013};
// Takes the place of MOUSE_ACCELERATE on the finish button when the price could not be paid as the
// panel was drawn.
inline constexpr MouseEventId MOUSE_ACCELERATE_SHORT{13015};
inline constexpr MouseEventId MOUSE_UPGRADE{13016};
inline constexpr MouseEventId MOUSE_UPGRADE_LOCKED{13018};
inline constexpr MouseEventId MOUSE_CANCEL_PRODUCTION{13019};
inline constexpr MouseEventId MOUSE_CLOSE_CANCEL{13020};
inline constexpr MouseEventId MOUSE_ACCEPT_TYPED_WORD{13021};
inline constexpr MouseEventId MOUSE_CLOSE_TYPED_WORD{13022};
inline constexpr MouseEventId MOUSE_TYPING_BEGINS{13023};
inline constexpr MouseEventId MOUSE_TYPING_ENDS{13024};

inline constexpr Id kMapCountdownTick = 2000;
// Each countdown has its own tick id, but TickUpgradeCountdown looks up the running timer by name,
// so it is not tied to one of them.
inline constexpr Id kPanelCountdownTick = 2010;
inline constexpr Id kHarvestTick = 2020;

// The map.
void ShowBaseMap();
void RefreshBaseMap();
void CloseBaseScreen();
void TickUpgradeCountdown();
void ShowWorkBubbles();

// The selected building.
void SelectTappedBuilding();
void ExplainLockedUpgrade();
void OpenBuildingInfo();

// Upgrading.
void OpenUpgradePanel();
void ConfirmUpgrade();
void CloseBuildingPanel();
void OfferToFinishUpgrade();

// Accelerating.
void OpenAcceleratePanel();
void ConfirmAcceleration();
void AnswerAccelerationShortfall();
void CloseAcceleratePanel();

// Cancelling takes two panels and a typed word.
void OpenCancelPanel();
void CloseCancelPanel();
void AskForTypedWord();
void AcceptTypedWord();
void CloseTypedWordPanel();

// Harvesting.
void Harvest();
void TickHarvestBubbles();
void ShowGatheredFunds();

namespace dormant {

// These repeat names from the enclosing namespace. Code inside this namespace that calls one of
// them unqualified gets the version declared here, so reaching the outer one takes a qualified
// name.
void ShowBaseMap();
void CloseBaseScreen();
void ShowWorkBubbles();
void SelectTappedBuilding();
void OpenAcceleratePanel();
void OpenCancelPanel();
void CancelWithoutTyping();
void ClearTheKeyboard();
void CentreTypedWordPanel();
void TickHarvestBubbles();

}  // namespace dormant
}  // namespace sortie::building_ui
