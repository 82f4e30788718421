// The battle screen around the settlements, in the order in which a battle passes through it.
#pragma once

namespace sortie::battle_ui {

// Start-up.
void InitBattleGlobals();
void InitTactics();

// From the host's preparation to the playback.
void SnapshotFormation();
void AwaitBattle();
void ExchangeCostumeItems();
void StartPlayback();
void BuildBattleFrame();

// Controls of a running battle.
void ShowBackFaces();
void ShowFrontFaces();
void SkipBattle();
void OpenStatusPopup();
void CloseStatusPopup();

// Seasonal gifts.
void ShootGiftPlane();
void ShootBouncingGift();
void ShootFallingGift();
void ShowPickedGift();

// The end of the battle, and the ways out of its settlement.
void DispatchBattleOver();
void ContinueAfterBattle();
void ReplayBattle();
void AttackAgain();
void OpenCardDetail();
void LeaveRecordReplay();
void LeaveRankedSettlement();
void LeaveDummyBattle();
void ReturnToMonteCarlo();

// The combat-data panel.
void OpenCombatData();
void SelectCombatDataView();
void ShowUnitDetail();
void HideUnitDetail();
void LeaveCombatData();

namespace dormant {
void InitBattleGlobals();
void StartPlayback();
void DispatchBattleOver();
void ContinueAfterBattle();
}  // namespace dormant

}  // namespace sortie::battle_ui
