// Placing things by shares of a picture, and how buttons take their touches.
#pragma once

#include "kit/node.h"

namespace sortie::ui {

// The point at those percentages of the picture's, or the screen's, width and height.
Point2D Within(Text picture, double across, double up);
Point2D OnScreen(double across, double up);

inline constexpr Millis kClickDelay = 500;
// A finger that slips a little still clicks.
void ForgiveSlips(const Node& button);
// That, and a second click within the delay is ignored.
void SteadyClicks(const Node& button);
// A drag that starts on the button scrolls the view beneath, and is no click.
void LetDragsThrough(const Node& button);

// "_BackBT" in the screen's bottom-right corner. The back key presses it, too.
void DrawBackButton(const Node& parent, MouseEventId back);

// Stretches a picture or button over the screen, from its bottom-left corner.
Node FillScreen(const Node& node);
// An invisible button over the whole screen.
Node TapArea(Text name, Text parent, Millis time = 0);
// The tap area under a popup: a press outside the popup, or the back key, raises `close`.
Node CloseArea(Text name, Text parent, MouseEventId close);

// Scrolls up and down, and is anchored by its top-left corner.
Node VerticalList(Text name, Text parent, double width, double height, double content_height);

}  // namespace sortie::ui
