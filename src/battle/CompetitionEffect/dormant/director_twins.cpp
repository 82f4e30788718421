/*
 * Marks a unit's death with a fixed duel hold and preloads voices model by model, through helpers
 * shared with the live handlers.
 */
#include "battle/CompetitionEffect/director.h"
#include "host/voices.h"

namespace sortie::competition_effect::dormant {

void ShowUnitDeath() { MarkUnitDead(/*duel_hold=*/1000); }

void PreloadBattleVoices() {
  for (const Model model : ModelsOfAllUnits()) PreloadVoiceWithModelId(model);
}

}  // namespace sortie::competition_effect::dormant
