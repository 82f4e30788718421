// The aircraft generator's feeding event, as the player meets it.
#pragma once

namespace sortie::building_ui::feeding {

// The screen. It is built anew for every change.
void BuildScreen();
void CloseScreen();
void ShowHelp();

// Choosing an item. The bag draws one item a step, so that a large one stalls nothing.
void OpenBag();
void ChooseBagType();
void DrawNextBagItem();
void PickItem();

// Feeding it, or paying to feed again sooner.
void Feed();
void OfferToClearCooldown();
void AnswerClearCooldown();

// The generator answers; a tap shows the awards, and another returns to the screen.
void ShowResult();
void ShowAwards();
void Continue();

}  // namespace sortie::building_ui::feeding
