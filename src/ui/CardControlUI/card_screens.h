// What the player sees of new cards and of raising them.
#pragma once

#include "ui/version.h"

namespace sortie::card_control_ui {

using ui::Version;

// A new card: the box opens, the card is revealed, and a tap asks for the next.
void PresentNextCard(Version version);
void RevealCard(Version version);
void ContinueAfterReveal(Version version);

// A new experience card: a panel that counts up its worth.
void ShowExperienceCard();
void CountExperience();
void CloseExperienceCard();

// One more star: the costs, the three answers of the confirm control, and the result.
void OpenStarUpPanel(Version version);
void CloseStarUpPanel();
void ConfirmStarUp(Version version);
void TellLevelTooLow();
void TellUnmetCosts();
void ShowStarUpResult(Version version);
void CloseStarUpResult();
void RedrawFormationSlots();

// Eight cards fly into a figure.
void PlayAbsorption();

// The closes of two panels that only switched-off handlers build.
void CloseItemList();
void CloseLevelUpPanel();

namespace dormant {

void ShowItemList();
void ShowLevelUpPanel();

}  // namespace dormant
}  // namespace sortie::card_control_ui
