/*
 * Unloads the voices of the models that the battle's units wear. The model list keeps duplicates,
 * so a model worn by two units is unloaded twice.
 */
#include "host/voices.h"

#include "battle/CompetitionEffect/director.h"
#include "host/battle.h"
#include "host/models.h"

namespace sortie::competition_effect {

IdList ModelsOfAllUnits() {
  IdList models;
  for (const Unit unit : CompetitionAllHandle()) {
    models.push_back(GetModelIdFromUnitAppearance(GetCompetitionUnitAppearanceId(unit)));
  }
  return models;
}

void UnloadBattleVoices() {
  for (const Model model : ModelsOfAllUnits()) UnloadVoiceWithModelId(model);
}

}  // namespace sortie::competition_effect
