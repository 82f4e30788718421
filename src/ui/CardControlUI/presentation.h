// The pieces of a full-screen presentation that waits for a tap.
#pragma once

#include "ui/controls.h"

namespace sortie::card_control_ui {

using ui::FillScreen;
using ui::TapArea;

inline constexpr Text kPromptBarPicture = "kpxx-010";
inline constexpr double kPromptBarZ = 560;
inline constexpr double kTapAreaZ = 900;

// The bar along the panel's bottom edge, empty or with the blinking words that ask for a tap.
Node BottomBar(Millis time, Text panel);
Node PromptBar(Millis time, Text panel);
// In and out without end.
ActionList Blinking(Millis fade);

// A character in its idle motion.
Node LivingFigure(Text name, Text parent, Model model, Point2D place, double scale);

// Of the star-up result and the level-up panel: the strip across the upper part of the screen, and
// the three arrows between a value before and after, which light up in turn.
inline constexpr Text kTitleStripPicture = "kpxx-017";
double TitleStripY();
Node TitleStrip(Text panel);
std::vector<Node> PromoteMarks(Text panel, Id row, Point2D first);

// Tells the host's screens that a presentation of cards or items is over.
void AnnouncePresentationClosed();

}  // namespace sortie::card_control_ui
