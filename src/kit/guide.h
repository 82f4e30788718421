// What the host shows on request: the novice guide, dramas, short notices and changes of screen.
#pragma once

#include "host/chapters.h"
#include "host/geometry.h"

namespace sortie {

// The novice steps that more than one screen waits for.
inline constexpr Id kFirstBattleStep = 41010;

bool NoviceStepIsOpen(Id step);
void FinishNoviceStep(Id step, Millis time = 0);

struct Guide {
  Text father;  // The guide goes with this node, and the finger is measured from it.
  double layer = 600;
  Text words;  // A client text key.
  Point2D finger;
  Point2D box;
  Text box_type = "NULL";
};
// Where the box of words stands on a whole screen.
Point2D GuideBoxOnTheRight();
// Clears the guide that is shown at once, and shows this one at `time`.
void ShowGuide(Millis time, const Guide& guide);
void ClearGuide();

// The host raises `next` when the drama ends.
void PlayDrama(Drama drama, UiMessageId next);

// Returns the moment at which the screen may go on.
Millis ShowNotice(Millis time, Text text);

// Tells the host how a screen is left; the host decides what follows.
void ExitBy(Text type, Millis time = 0);

}  // namespace sortie
