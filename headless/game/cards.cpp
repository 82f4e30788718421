/*
 * Loads card, train, trend and trait rows from the world and answers the host's card queries from
 * them. Queries about a card as it stands fetch its current generation or level and hand it to the
 * queries that take one as an argument. Name, rarity, race and model are reached through the
 * appearance that a card has at a generation. Costs, demands and awards come from train rows, and
 * experience from the card's own table of level costs.
 */
#include "host/cards.h"

#include <cmath>

#include "headless/game/reading.h"
#include "host/models.h"

namespace sortie::headless {

namespace {

// Defaults for a card that the world describes only in part. Its id doubles as its appearance, and
// its three generations have level caps of 30, 50 and 70.
void MakeOrdinaryCard(CardRow& row) {
  row.deploy_tag = kRoleCard;
  row.max_generation = 3;
  row.appearances = {{static_cast<double>(row.id)}};
  row.max_level = {{30, 50, 70}};
  row.level_exp = {{100}};
  row.absorb_exp = row.reward_exp = 100;
  row.tone = kFullTone;
}

}  // namespace

void ReadFrom(Input input, CardRow& row) {
  // An empty appearance list marks a row that hasn't been read yet. The defaults go in before the
  // reads, which would otherwise be overwritten, and a second pass over the same card doesn't
  // reset it.
  if (row.appearances.values.empty()) MakeOrdinaryCard(row);
  input.Read("description", row.description);
  input.Read("deploy_tag", row.deploy_tag);
  input.Read("nation", row.nation);
  input.Read("max_generation", row.max_generation);
  input.Read("appearances", row.appearances);
  input.Read("max_level", row.max_level);
  input.Read("level_exp", row.level_exp);
  input.Read("absorb_exp", row.absorb_exp);
  input.Read("absorb_share", row.absorb_share);
  input.Read("reward_exp", row.reward_exp);
  input.Read("tone_price", row.tone_price);
  input.Read("attributes", row.attributes);
  input.Read("traits", row.traits);
  input.Read("growth", row.growth);
  input.Read("talents", row.talents);
  input.Read("trains", row.trains);
  input.Read("evolution", row.evolution);
  input.Read("owned", row.owned);
  input.Read("obtained", row.obtained);
  input.Read("generation", row.generation);
  input.Read("level", row.level);
  input.Read("exp", row.exp);
  input.Read("tone", row.tone);
  input.Read("faculty_levels", row.faculty_levels);
  input.Read("trends", row.trends);
  // The card's own input is read again into the row of its first appearance, so a card can
  // describe its looks in place. This has to follow the reading of appearances, which decides the
  // row: card 12 without a list edits appearance 12.
  ReadFrom(input, TheGame().appearances.Edit(ToId(row.appearances.At(1))));
}

void ReadFrom(Input input, TrainRow& row) {
  input.Read("trends", row.trends);
  input.Read("demands", row.demands);
  input.Read("costs", row.costs);
  input.Read("awards", row.awards);
}

namespace {

const WorldSection kCards("cards", ReadRows<&Game::cards>);
const WorldSection kTrains("trains", ReadRows<&Game::trains>);
const WorldSection kTrends("trends", ReadRows<&Game::trends>);
const WorldSection kTraits("traits", ReadRows<&Game::traits>);

}  // namespace

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

namespace {

// How far a marriage lifts the level cap.
constexpr Trait kLevelCapTrait = 10;

const CardRow& CardOf(Card card) { return TheGame().cards[card]; }

// Finds the talent for the trend that the card follows in this category, which is the default
// trend when none is recorded.
Faculty CurrentTalent(Card card, FacultyCategory category) {
  return GetCardGenerateTalentIDEx(card, GetCardGeneration(card), category,
                                   GetCurCardTalentCategoryTrend(card, category));
}

}  // namespace

IdList GetCapsuleTypeTags(Card card, const IdList& filter) {
  return TheGame().cards.TagsOf(card, filter);
}
IdList GetCapsuleTypeFromTag(Tag tag) { return TheGame().cards.WithTag(tag); }
Id GetCapsuledeployTag(Card card) { return CardOf(card).deploy_tag; }
std::string GetCardAchievementDescription(Card card) { return CardOf(card).description; }

Id GetCardGenerateMaxGenerate(Card card, Id) { return CardOf(card).max_generation; }
// The card's nation is the answer, and the generation plays no part in it.
Id GetCardGenerateNormalAttack(Card card, Id) { return CardOf(card).nation; }

Appearance GetCardGenerationUnitAppearance(Card card, Id generation) {
  return ToId(CardOf(card).appearances.At(generation));
}

std::string GetCardGenerationName(Card card, Id generation) {
  return GetNameFromUnitAppearance(GetCardGenerationUnitAppearance(card, generation));
}

Id GetCardGenerationRare(Card card, Id generation) {
  return GetRareFromUnitAppearance(GetCardGenerationUnitAppearance(card, generation));
}

Race GetCardGenerateRace(Card card, Id generation) {
  return GetRaceFromUnitAppearance(GetCardGenerationUnitAppearance(card, generation));
}

Model GetCardGenerateModelId(Card card, Id generation) {
  return GetCardGenerateModelIDDetailed(card, generation);
}

Model GetCardGenerateModelIDDetailed(Card card, Id generation, const IdList& talents) {
  return GetModelIDFromDetailedAppearance(GetCardGenerationUnitAppearance(card, generation),
                                          talents);
}

double GetCardGenerateAttribute(Card card, Id generation, Id level, Id attribute) {
  const CardRow& row = CardOf(card);
  // The base depends on the generation, and growth is added for each level above the first, with
  // the sum rounded down. A base of 50 and a growth of 1.5 at level 4 give 54.5, so 54.
  return std::floor(Lookup(row.attributes, attribute).At(generation) +
                    Lookup(row.growth, attribute) * (level - 1));
}

// Only the level gives attributes here.
double GetCardFacultyAttribute(Card card, Id generation, FacultyCategory category, Id level, Id,
                               Id attribute, bool) {
  return category == kLevelCategory ? GetCardGenerateAttribute(card, generation, level, attribute)
                                    : 0;
}

Id GetCardGenerateFacultyMaxLevel(Card card, Id generation, FacultyCategory) {
  return ToId(CardOf(card).max_level.At(generation));
}

double GetCardGenerateLevelNeedExpFromLevel(Card card, Id, FacultyCategory, Id from_level,
                                            Id to_level) {
  // Each entry of level_exp is the cost of leaving that level, so the target level's own entry
  // isn't counted: from 2 to 5 adds entries 2, 3 and 4. Equal or reversed levels give 0.
  double experience = 0;
  for (Id level = from_level; level < to_level; ++level)
    experience += CardOf(card).level_exp.At(level);
  return experience;
}

double GetCardGenerateAbsorbExp(Card card, Id generation, FacultyCategory category, Id level) {
  return GetCardGenerateAbsorbExpEx(card, generation, category, level, 0);
}

double GetCardGenerateAbsorbExpEx(Card card, Id generation, FacultyCategory category, Id level,
                                  double experience) {
  // Earned experience is the cost of the levels climbed since level 1 plus the progress within the
  // present one. At 100 a level, level 3 with 50 more makes 250; a share of 0.5 and a flat 100
  // then give 100 + 125 = 225.
  const double earned =
      GetCardGenerateLevelNeedExpFromLevel(card, generation, category, 1, level) + experience;
  return CardOf(card).absorb_exp + std::floor(earned * CardOf(card).absorb_share);
}

double GetCardGenerateRewardExp(Card card, Id, FacultyCategory) { return CardOf(card).reward_exp; }

IdList GetSelfCard() { return TheGame().cards.Where(&CardRow::owned); }
Id GetCardGetAchievementCount(Card card) {
  // The larger number wins, so a world that marks a card as owned without saying how often it was
  // obtained still gets a count that agrees.
  return std::max<Id>(CardOf(card).obtained, CardOf(card).owned);
}
Id GetCardGeneration(Card card) { return CardOf(card).generation; }
Id GetCardLv(Card card) { return CardOf(card).level; }
double GetCardCurExp(Card card) { return CardOf(card).exp; }

Id GetCardMaxLevel(Card card) {
  const Id generation = GetCardGeneration(card);
  // The lift applies only when the marriage level is exactly 1. A generation cap of 70 and a trait
  // value of 30 then make 100.
  const bool married = CardFacultySkillLv(card, kMarriageCategory) == 1;
  const double lift =
      married ? GetCardFacultyTraitValue(card, generation, kMarriageCategory, 1, 0, kLevelCapTrait)
              : 0;
  return GetCardGenerateFacultyMaxLevel(card, generation, kLevelCategory) + ToId(lift);
}

// Works out a level without changing the card. The experience is measured from the start of the
// card's present level, and the card's own exp isn't added in.
Id GetOwnedCardExceptFacultyLevelOnEarnExp(Card card, FacultyCategory, double experience) {
  const CardRow& row = CardOf(card);
  const Id cap = GetCardMaxLevel(card);
  Id level = row.level;
  // A negative amount first walks down, refunding the cost of each level entered, and stops at
  // level 1. What is left then pays for levels upward until it runs short or the cap is reached.
  // At level 5 with 100 a level, 250 leads to level 7 and -150 to level 3.
  double left = experience;
  while (left < 0 && level > 1) left += row.level_exp.At(--level);
  while (level < cap && left >= row.level_exp.At(level)) left -= row.level_exp.At(level++);
  return level;
}

double GetAbsorbeCapsuleExp(Card card) {
  const CardRow& row = CardOf(card);
  return GetCardGenerateAbsorbExpEx(card, row.generation, kLevelCategory, row.level, row.exp);
}

std::string GetCardName(Card card) { return GetCardGenerationName(card, GetCardGeneration(card)); }
Id GetCardRare(Card card) { return GetCardGenerationRare(card, GetCardGeneration(card)); }
Race GetCardRace(Card card) { return GetCardGenerateRace(card, GetCardGeneration(card)); }
Id GetRaceNormalAttack(Card card) {
  return GetCardGenerateNormalAttack(card, GetCardGeneration(card));
}
Appearance GetCardUnitAppearance(Card card) {
  return GetCardGenerationUnitAppearance(card, GetCardGeneration(card));
}

Model GetCardModelId(Card card) {
  // Only the marriage and skin talents are passed on for the model. The queries above that take a
  // generation without talents leave the card's current ones out.
  return GetCardGenerateModelIDDetailed(
      card, GetCardGeneration(card),
      {CurrentTalent(card, kMarriageCategory), CurrentTalent(card, kSkinCategory)});
}

double GetCardAttribute(Card card, Id attribute) {
  return GetCardGenerateAttribute(card, GetCardGeneration(card), GetCardLv(card), attribute);
}

double GetCardToneValue(Card card, Id) { return CardOf(card).tone; }
double GetConvertToneNeedFundValue(Card card, Id, double amount, Fund) {
  // The price is rounded up and is the same for each tone and fund: 3 at a price of 1.5 costs 5.
  return std::ceil(amount * CardOf(card).tone_price);
}

Id CardFacultySkillLv(Card card, FacultyCategory category) {
  // The level category is answered from the card's level field, so an entry for it in
  // faculty_levels has no effect.
  return category == kLevelCategory ? GetCardLv(card)
                                    : Lookup(CardOf(card).faculty_levels, category);
}

Id GetCurCardTalentCategoryTrend(Card card, FacultyCategory category) {
  return Lookup(CardOf(card).trends, category, kDefaultTrend);
}
IdList GetTalentCategoryTrendTags(Id trend, const IdList& filter) {
  return TheGame().trends.TagsOf(trend, filter);
}

Faculty GetCardGenerateTalentIDEx(Card card, Id, FacultyCategory category, Id trend) {
  // Talents are nested by category and then by trend; the generation makes no difference.
  return Lookup(Lookup(CardOf(card).talents, category), trend);
}

std::string GetFacultyDescription(Card, Id, Faculty talent, Id) {
  return TheGame().faculties[talent].description;
}

IdList GetPropertiesEffectsTrendFaculty(Card card, FacultyCategory category, Id trend, bool) {
  return TheGame()
      .faculties[GetCardGenerateTalentIDEx(card, GetCardGeneration(card), category, trend)]
      .properties;
}

double GetCardFacultyTraitValue(Card card, Id generation, FacultyCategory, Id, Id, Trait trait) {
  // Only the trait and the generation matter here; the category, level and talent arguments are
  // ignored.
  return Lookup(CardOf(card).traits, trait).At(generation);
}

IdList GetTraitFromTag(Tag tag) { return TheGame().traits.WithTag(tag); }
IdList GetTraitTags(Trait trait, const IdList& filter) {
  return TheGame().traits.TagsOf(trait, filter);
}

IdList GetCapsuleTrainFromTag(Tag tag) { return TheGame().trains.WithTag(tag); }
IdList GetCapsuleTrainTags(Train train, const IdList& filter) {
  return TheGame().trains.TagsOf(train, filter);
}
IdList GetTrendRangeFromTrain(Train train, FacultyCategory) {
  return TheGame().trains[train].trends;
}

IdList GetCapsuleTrainForTrend(Card card, Id generation, FacultyCategory category) {
  return Lookup(CardOf(card).trains, category).At(generation);
}

IdList GetCapsuleTrainForEvolution(Card card, Id generation) {
  // A train of 0 means that this generation has no evolution, and gives an empty list instead of a
  // list holding 0.
  const Train train = getValue(CardOf(card).evolution, generation);
  return train != 0 ? IdList{train} : IdList{};
}

ResourceList GetCapsuleTrainDemand(Train train, ResourceKind kind, bool unmet_only) {
  // Card 0 is passed because this query names no card.
  return GetCapsuleTrainDemandForExist(0, train, kind, unmet_only);
}

ResourceList GetCapsuleTrainDemandForExist(Card card, Train train, ResourceKind kind,
                                           bool unmet_only) {
  return Select(TheGame().trains[train].demands, kind, unmet_only, card);
}

ResourceList GetCapsuleTrainAwards(Train train, ResourceKind kind) {
  return Select(TheGame().trains[train].awards, kind, kMetOrNot);
}

// Every train kind but the star-up has one train, numbered like it.
ResourceList GetTrainCapsuleFacutlyConsume(Card card, Id train_kind, ResourceKind kind,
                                           bool unmet_only) {
  // Kind 0 is the star-up, whose train depends on the card's current generation, so it is taken
  // from the evolution list. Other kinds are used directly as the train's id.
  const Train train = train_kind != 0
                          ? train_kind
                          : First(GetCapsuleTrainForEvolution(card, GetCardGeneration(card)));
  return Select(TheGame().trains[train].costs, kind, unmet_only, card);
}

Card GetAbsorbeCapsuleId(const AbsorbedCapsule& capsule) { return capsule.card; }
Id GetAbsorbeCapsuleGenerate(const AbsorbedCapsule& capsule) { return capsule.generation; }
Box AbsorbedCapsuleToEncryptdata(const AbsorbedCapsule& capsule) {
  // The card goes first and the generation second. EncryptdataToAbsorbedCapsule reads them back by
  // position, counting from 1, so the two functions have to change together.
  return IdList{capsule.card, capsule.generation};
}

AbsorbedCapsule EncryptdataToAbsorbedCapsule(const Box& box) {
  const IdList fields = box.Ids();
  return {getValue(fields, 1), getValue(fields, 2)};
}

}  // namespace sortie::host
