// How a battle ends for the player.
#pragma once

namespace sortie::battle_ui {

// A battle watched to its end: three steps, each of which raises the next.
void ShowResultPage();
void StampGrade();
void ShowAwardsPage();

// A skipped, disconnected or automatic battle: one panel, or a burst of award popups.
void ShowQuickSettlement();

namespace dormant {

void ShowResultPage();
void StampGrade();
void ShowAwardsPage();
// Neither knows automatic battles, and the first has an older panel.
void ShowFirstQuickSettlement();
void ShowSecondQuickSettlement();

}  // namespace dormant
}  // namespace sortie::battle_ui
