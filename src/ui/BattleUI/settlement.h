// How a battle ends for the player.
#pragma once

#include "ui/version.h"

namespace sortie::battle_ui {
namespace settlement {

// A battle watched to its end: three steps, each of which raises the next.
void ShowResultPage(ui::Version version);
void StampGrade(ui::Version version);
void ShowAwardsPage(ui::Version version);

// A skipped, disconnected or automatic battle: one panel, or a burst of award popups.
void ShowQuickSettlement();

}  // namespace settlement

namespace dormant {

// Neither knows automatic battles, and the first has an older panel.
void ShowFirstQuickSettlement();
void ShowSecondQuickSettlement();

}  // namespace dormant
}  // namespace sortie::battle_ui
