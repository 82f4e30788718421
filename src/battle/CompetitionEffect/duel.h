// What a duel is staged with: the attacker's line, the close-ups and the rushing background.
#pragma once

#include "battle/side.h"

namespace sortie::competition_effect {

// The attacker's line. Behind it the figures that the shot will need are loaded, unseen.
void DialogueCloseUp();

// Pass a request on to the handler of the unit's side and row.
void CloseUpRouter();
void CloseUpExitRouter();

// A close-up slides in on the ground, or flies in through one of the sky's rows.
enum class Row { kGround, kUpper, kMiddle, kLower };
void ShowCloseUp(battle::Side side, Row row);
inline void CloseUpObverse() { ShowCloseUp(battle::kObverse, Row::kGround); }
inline void CloseUpReverse() { ShowCloseUp(battle::kReverse, Row::kGround); }
template <battle::Side kSide, Row kRow>
void SkyCloseUp() {
  ShowCloseUp(kSide, kRow);
}
// A pulsing still picture in place of the figure.
void ShowPictureCloseUp();

// A close-up that is coming in cannot be removed until it has been released.
void ReleaseCloseUp();
void RemoveCloseUp();
// Leaves the name label and the rarity icon.
void RemoveCloseUpFigure();

// The background scrolls while a shot flies and drifts while a close-up stands.
void ScrollBackgroundLeft();
void ScrollBackgroundRight();
void DriftBackgroundLeft();
void DriftBackgroundRight();
void AnchorBackgroundLeft();
void AnchorBackgroundRight();
void ShowSpeedLines();
void FlashScreen();

namespace dormant {

// With the base models, a centred name and an unmirrored head.
void DialogueCloseUp();
// Asks for the attacker's and the target's close-up at once.
void CloseUpRouter();

// A single pass of the lines, at their natural size.
void ShowSpeedLines();
void ShowSpeedStreakRight();
void ShowSpeedStreakLeft();

// A destroyed unit's close-up only sinks, or explodes even when it is an aircraft's.
void SinkDestroyedUnit();
void ExplodeDestroyedUnit();

}  // namespace dormant
}  // namespace sortie::competition_effect
