/*
 * Loads appearances, models, dialogue lines and the emblems of races, nations and rarities, and
 * serves their names, pictures and styles. An appearance leads to a model id, the model to groups
 * of line ids, and a line id to its text, with the caller passing each answer to the next query.
 * Names and models of appearances go through LookOf, which lets a faculty change the base look.
 */
#include "host/models.h"

#include "headless/game/reading.h"

namespace sortie::headless {

void ReadFrom(Input input, AppearanceRow::Look& look) {
  input.Read("name", look.name);
  input.Read("model", look.model);
}

void ReadFrom(Input input, AppearanceRow& row) {
  // An appearance that names no model uses the model with its own id. This has to come before the
  // base is read, so that a model in the input wins.
  if (row.base.model == 0) row.base.model = row.id;
  // With no key, the base look's name and model come from the appearance's own object, whereas the
  // other looks sit under "looks", keyed by faculty.
  input.Read(row.base);
  input.Read("looks", row.looks);
  input.Read("race", row.race);
  input.Read("rarity", row.rarity);
  ReadStyle(input, "style", row.style);
}

namespace {

// A line's id, or its text.
Id ReadLine(const Input& line) {
  if (line.IsNumber()) return line.Int();
  // A line written out as text gets a row of its own under a spare id, so that dialogue lists hold
  // nothing but ids and the text is found like that of any other line.
  LineRow& row = TheGame().lines.Edit(TheGame().lines.SpareId());
  line.Read(row.text);
  return row.id;
}

}  // namespace

void ReadFrom(Input input, ModelRow& row) {
  input.Read("head", row.head);
  ReadStyle(input, "style", row.style);
  const auto dialogue = input.Find("dialogue");
  // Input without dialogue leaves the lists as they are.
  if (!dialogue) return;
  for (const Input& kind : dialogue->Members()) {
    // The list is emptied before the new lines are appended, so a kind given again is replaced,
    // not extended. Kinds that the input does not mention keep their lines.
    IdList& lines = row.dialogue[kind.KeyId()] = {};
    std::ranges::transform(kind.Items(), std::back_inserter(lines), ReadLine);
  }
}

void ReadFrom(Input input, LineRow& row) {
  input.Read("text", row.text);
  input.Read("voice_time", row.voice_time);
}

void ReadFrom(Input input, EmblemRow& row) {
  input.Read("name", row.name);
  input.Read("picture", row.picture);
  ReadStyle(input, "style", row.style);
}

namespace {

const WorldSection kAppearances("appearances", ReadRows<&Game::appearances>);
const WorldSection kModels("models", ReadRows<&Game::models>);
const WorldSection kLines("lines", ReadRows<&Game::lines>);
const WorldSection kRaces("races", ReadRows<&Game::races>);
const WorldSection kNations("nations", ReadRows<&Game::nations>);
const WorldSection kRarities("rarities", ReadRows<&Game::rarities>);

}  // namespace

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

namespace {

// The last of the faculties that has a look of its own decides.
AppearanceRow::Look LookOf(Appearance appearance, const IdList& faculties) {
  const AppearanceRow& row = TheGame().appearances[appearance];
  AppearanceRow::Look look = row.base;
  // The look so far is the fallback, so a faculty without its own leaves it unchanged. If 3 and 5
  // have looks and 9 has none, the list 3, 5, 9 ends with the look of 5.
  for (const Faculty faculty : faculties) look = Lookup(row.looks, faculty, look);
  // A look may leave out its name, in which case the base name is shown.
  if (look.name.empty()) look.name = row.base.name;
  return look;
}

}  // namespace

Style GetAppearaceArrangedStyleId(Appearance appearance) {
  return TheGame().appearances[appearance].style;
}
Race GetRaceFromUnitAppearance(Appearance appearance) {
  return TheGame().appearances[appearance].race;
}
Id GetRareFromUnitAppearance(Appearance appearance) {
  return TheGame().appearances[appearance].rarity;
}
// An empty faculty list skips the loop in LookOf, which leaves the base look.
std::string GetNameFromUnitAppearance(Appearance appearance) { return LookOf(appearance, {}).name; }
Model GetModelIdFromUnitAppearance(Appearance appearance) { return LookOf(appearance, {}).model; }
std::string GetNameFromDetailedAppearance(Appearance appearance, const IdList& faculties) {
  return LookOf(appearance, faculties).name;
}
Model GetModelIDFromDetailedAppearance(Appearance appearance, const IdList& faculties) {
  return LookOf(appearance, faculties).model;
}

Style GetArrangeStyleIdWithModelId(Model model) { return TheGame().models[model].style; }
std::string GetModelHeadPic(Model model) { return TheGame().models[model].head; }
IdList GetDialogueGroupWithModelPorpertyTag(Model model, Tag kind) {
  return Lookup(TheGame().models[model].dialogue, kind);
}
std::string GetTextWithDialogueStyleId(Id line) { return TheGame().lines[line].text; }

std::string GetRaceName(Race race) { return TheGame().races[race].name; }
Style GetRaceArrangedStyleId(Race race) { return TheGame().races[race].style; }
std::string GetRaceResource(Race race) { return TheGame().races[race].picture.common; }
// Attack types have no table of their own: the id is looked up among the nations, here and for the
// picture.
std::string GetAttackTypeName(Id attack_type) { return TheGame().nations[attack_type].name; }
std::string GetAttackTypeResource(Id attack_type) {
  return TheGame().nations[attack_type].picture.common;
}
std::string GetRareResource(Id rarity, Id variant) {
  return TheGame().rarities[rarity].picture.At(variant);
}

}  // namespace sortie::host
