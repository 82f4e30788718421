// What the player sees of the missions.
#pragma once

#include "host/types.h"
#include "ui/version.h"

namespace sortie::award_ui {

using ui::Version;

inline constexpr Text kScreen = "Main_InterfaceForm_Junior_MissonBG";
// It exists exactly while the screen is open.
inline constexpr Text kTouchLayer = "Main_InterfaceForm_Junior_MissonBG_Blackditu";

// The frame: a tab for each category, the page buttons and the way back.
void OpenScreen();
void BuildScreen();
void ShowLoading();
void ShowGreenSpots(Version version);
void SelectTab();
void TurnPageUp();
void TurnPageDown();
void CloseScreen();

// One page of the selected category.
void DrawPage(Version version);

// The award of a finished mission, and the screen once it has been received.
void OpenAwardPopup(Version version);
void CloseAwardPopup();
void ReceiveAward();
void RefreshAfterAward();

namespace dormant {

// The limited-time events on the host's main screen.
void ShowEventBanner();
void OpenEventPopup();
void CloseEventPopup();

}  // namespace dormant
}  // namespace sortie::award_ui
