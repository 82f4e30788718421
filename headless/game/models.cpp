#include "host/models.h"

#include "headless/game/game.h"

namespace sortie::host {

using namespace headless;

namespace {

// The last of the faculties that has a look of its own decides.
AppearanceRow::Look LookOf(Appearance appearance, const IdList& faculties) {
  const AppearanceRow& row = TheGame().appearances[appearance];
  AppearanceRow::Look look = row.base;
  for (const Faculty faculty : faculties) look = Lookup(row.looks, faculty, look);
  if (look.name.empty()) look.name = row.base.name;
  return look;
}

}  // namespace

Style GetAppearaceArrangedStyleId(Appearance appearance) { return TheGame().appearances[appearance].style; }
Race GetRaceFromUnitAppearance(Appearance appearance) { return TheGame().appearances[appearance].race; }
Id GetRareFromUnitAppearance(Appearance appearance) { return TheGame().appearances[appearance].rarity; }
std::string GetNameFromUnitAppearance(Appearance appearance) { return LookOf(appearance, {}).name; }
Model GetModelIdFromUnitAppearance(Appearance appearance) { return LookOf(appearance, {}).model; }
std::string GetNameFromDetailedAppearance(Appearance appearance, const IdList& faculties) { return LookOf(appearance, faculties).name; }
Model GetModelIDFromDetailedAppearance(Appearance appearance, const IdList& faculties) { return LookOf(appearance, faculties).model; }

Style GetArrangeStyleIdWithModelId(Model model) { return TheGame().models[model].style; }
std::string GetModelHeadPic(Model model) { return TheGame().models[model].head; }
IdList GetDialogueGroupWithModelPorpertyTag(Model model, Tag kind) { return Lookup(TheGame().models[model].dialogue, kind); }
std::string GetTextWithDialogueStyleId(Id line) { return TheGame().lines[line].text; }

std::string GetRaceName(Race race) { return TheGame().races[race].name; }
Style GetRaceArrangedStyleId(Race race) { return TheGame().races[race].style; }
std::string GetRaceResource(Race race) { return TheGame().races[race].picture.common; }
std::string GetAttackTypeName(Id attack_type) { return TheGame().nations[attack_type].name; }
std::string GetAttackTypeResource(Id attack_type) { return TheGame().nations[attack_type].picture.common; }
std::string GetRareResource(Id rarity, Id variant) { return TheGame().rarities[rarity].picture.At(variant); }

}  // namespace sortie::host
