// How a unit looks and speaks: appearances, models, races, rarities and dialogue.
#pragma once

#include "host/types.h"

namespace sortie::host {

Style GetAppearaceArrangedStyleId(Appearance appearance);
Race GetRaceFromUnitAppearance(Appearance appearance);
Id GetRareFromUnitAppearance(Appearance appearance);
std::string GetNameFromUnitAppearance(Appearance appearance);
Model GetModelIdFromUnitAppearance(Appearance appearance);
// The name and model shown with those faculties; the base ones with none.
std::string GetNameFromDetailedAppearance(Appearance appearance, const IdList& faculties = {});
Model GetModelIDFromDetailedAppearance(Appearance appearance, const IdList& faculties = {});

Style GetArrangeStyleIdWithModelId(Model model);
std::string GetModelHeadPic(Model model);
// The lines of that kind which the model can say.
IdList GetDialogueGroupWithModelPorpertyTag(Model model, Tag kind);
std::string GetTextWithDialogueStyleId(Id line);

std::string GetRaceName(Race race);
Style GetRaceArrangedStyleId(Race race);
std::string GetAttackTypeName(Id attack_type);

// Pictures.
std::string GetRaceResource(Race race);
std::string GetAttackTypeResource(Id attack_type);
std::string GetRareResource(Id rarity, Id variant);

}  // namespace sortie::host
