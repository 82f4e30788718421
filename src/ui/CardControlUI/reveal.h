// The words around a revealed card.
#pragma once

#include "host/types.h"
#include "ui/CardControlUI/card_screens.h"

namespace sortie::card_control_ui {

inline constexpr Millis kFigureAppears = 500;
// A flash; the figure comes close and speaks.
inline constexpr Millis kCloseUp = 2000;

// The kind of line with which a card introduces itself.
inline constexpr Tag kGreeting = 1003;

void FlyNameBannerBy(Card card, Version version);
void RaiseGreeting(Card card, Version version);
// One button for each voice language that the card has an actor for.
void OfferVoiceActors(Card card);

}  // namespace sortie::card_control_ui
