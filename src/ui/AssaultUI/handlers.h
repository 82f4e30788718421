// The raid mode, in the order in which a player passes through it.
#pragma once

namespace sortie::assault_ui {

void InitDummyBattleFlags();

// The raid screen.
void BuildTopBanner();
void TickFuelRecovery();
void RemoveTopBanner();
void UpdateBlockingOverlay();
void EnterFormationScreen();
void CloseRaidScreen();

// The chosen stage.
void ShowStagePanel();
void RestackRequirementRows();
void ExplainRefusal();

// The last look before a battle.
void OpenCheckPanel();
void CloseCheckPanel();

// A paid fight on the stage's simulation copy.
void EnterDummyBattle();
void OpenDummyCheckPanel();
void AttackInDummyBattle();
void PlayFlyBy();

namespace dormant {
// The screen's only builder: a host that offers raids switches it on.
void OpenRaidScreen();
void ShowFirstExpansionChapter();
void ShowStagePanel();
void ShowRequestedStagePanel();
void EnterFormationScreen();
}  // namespace dormant

}  // namespace sortie::assault_ui
