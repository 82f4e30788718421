// Buffs and debuffs on the unit bases. A change is filed on the base at once, announced by a popup,
// and then drawn into the rows of markers on the base's faces.
#pragma once

namespace sortie::competition_status {

// What GetStatusType answers.
enum StatusKind { kUnshownStatus = 0, kBuff = 1, kDebuff = 2 };

void AddStatus();
void ShowGainedPopup();
void DrawMarkersAfterGain();

void RemoveStatus();
void ShowLostPopup();
void DrawMarkersAfterLoss();

// A failed reconnaissance also puts its name in the unit's text badge.
void ShowReconFailed();
void HideReconFailed();

namespace dormant {
void ShowGainedPopupInPlace();
}  // namespace dormant

}  // namespace sortie::competition_status
