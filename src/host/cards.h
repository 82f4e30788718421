// Cards (capsules): the table's values by generation, and the player's own cards.
//
// A faculty category is one slot of a card. It has a level, and a trend that picks its talent;
// trend 1 is the untouched default.
#pragma once

#include "host/resources.h"

namespace sortie::host {

using FacultyCategory = Id;
using Train = Id;
using Trait = Id;

inline constexpr FacultyCategory kLevelCategory = 1;
inline constexpr FacultyCategory kTraitCategory = 2;
inline constexpr FacultyCategory kShellCategory = 3;
inline constexpr FacultyCategory kSkinCategory = 19;
inline constexpr FacultyCategory kMarriageCategory = 20;

inline constexpr Id kDefaultTrend = 1;
inline constexpr double kFullTone = 200;

// Deploy tags.
inline constexpr Id kRoleCard = 1;
inline constexpr Id kExperienceCard = 3;

IdList GetCapsuleTypeTags(Card card, const IdList& filter = {});
IdList GetCapsuleTypeFromTag(Tag tag);
Id GetCapsuledeployTag(Card card);
std::string GetCardAchievementDescription(Card card);

// The table.
Id GetCardGenerateMaxGenerate(Card card, Id generation);
std::string GetCardGenerationName(Card card, Id generation);
Id GetCardGenerationRare(Card card, Id generation);
Appearance GetCardGenerationUnitAppearance(Card card, Id generation);
Race GetCardGenerateRace(Card card, Id generation);
Id GetCardGenerateNormalAttack(Card card, Id generation);
Model GetCardGenerateModelId(Card card, Id generation);
// The model shown with those talents; the base model with none.
Model GetCardGenerateModelIDDetailed(Card card, Id generation, const IdList& talents = {});
// 0 when the attribute does not apply.
double GetCardGenerateAttribute(Card card, Id generation, Id level, Id attribute);
double GetCardFacultyAttribute(Card card, Id generation, FacultyCategory category, Id level,
                               Id trend, Id attribute, bool with_others);
Id GetCardGenerateFacultyMaxLevel(Card card, Id generation, FacultyCategory category);

// The experience that leads from the start of one level to the start of another.
double GetCardGenerateLevelNeedExpFromLevel(Card card, Id generation, FacultyCategory category,
                                            Id from_level, Id to_level);
// What the card gives when it is absorbed at that level, with that much experience on top. The
// experience may be more than the level needs.
double GetCardGenerateAbsorbExp(Card card, Id generation, FacultyCategory category, Id level);
double GetCardGenerateAbsorbExpEx(Card card, Id generation, FacultyCategory category, Id level,
                                  double experience);
// What a second copy gives when it is won.
double GetCardGenerateRewardExp(Card card, Id generation, FacultyCategory category);

// The player's cards. One that the player lacks reads as a new one: generation 1, level 1.
IdList GetSelfCard();
// How often the player has obtained it.
Id GetCardGetAchievementCount(Card card);
Id GetCardGeneration(Card card);
Id GetCardLv(Card card);
Id GetCardMaxLevel(Card card);
// The experience within the current level.
double GetCardCurExp(Card card);
// The level that this much experience leads to, counted from the start of the card's current level:
// what it has within that level plays no part. A negative amount leads down.
Id GetOwnedCardExceptFacultyLevelOnEarnExp(Card card, FacultyCategory category, double experience);
// What it would give if it were absorbed now.
double GetAbsorbeCapsuleExp(Card card);
std::string GetCardName(Card card);
Id GetCardRare(Card card);
Race GetCardRace(Card card);
// The attack type that stands for the card's nation.
Id GetRaceNormalAttack(Card card);
Appearance GetCardUnitAppearance(Card card);
Model GetCardModelId(Card card);
double GetCardAttribute(Card card, Id attribute);
// The card's energy, from 0 to full, and what adding to it costs in a fund.
double GetCardToneValue(Card card, Id tone);
double GetConvertToneNeedFundValue(Card card, Id tone, double amount, Fund fund);

// Talents and traits.
Id CardFacultySkillLv(Card card, FacultyCategory category);
Id GetCurCardTalentCategoryTrend(Card card, FacultyCategory category);
IdList GetTalentCategoryTrendTags(Id trend, const IdList& filter = {});
Faculty GetCardGenerateTalentIDEx(Card card, Id generation, FacultyCategory category, Id trend);
std::string GetFacultyDescription(Card card, Id generation, Faculty talent, Id level);
// The player properties that the talent depends on.
IdList GetPropertiesEffectsTrendFaculty(Card card, FacultyCategory category, Id trend,
                                        bool with_others);
// Above 0 when the card has the trait.
double GetCardFacultyTraitValue(Card card, Id generation, FacultyCategory category, Id level,
                                Id trend, Trait trait);
IdList GetTraitFromTag(Tag tag);
IdList GetTraitTags(Trait trait, const IdList& filter = {});

// Trains: the operations that change a slot or raise a generation.
IdList GetCapsuleTrainFromTag(Tag tag);
IdList GetCapsuleTrainTags(Train train, const IdList& filter = {});
IdList GetCapsuleTrainForTrend(Card card, Id generation, FacultyCategory category);
IdList GetCapsuleTrainForEvolution(Card card, Id generation);
IdList GetTrendRangeFromTrain(Train train, FacultyCategory category);
ResourceList GetCapsuleTrainDemand(Train train, ResourceKind kind, bool unmet_only);
// The same demands, judged against one card.
ResourceList GetCapsuleTrainDemandForExist(Card card, Train train, ResourceKind kind,
                                           bool unmet_only);
ResourceList GetCapsuleTrainAwards(Train train, ResourceKind kind);
// The cost of the card's next train of a kind; train kind 0 is the star-up.
ResourceList GetTrainCapsuleFacutlyConsume(Card card, Id train_kind, ResourceKind kind,
                                           bool unmet_only);

// A card at a generation.
struct AbsorbedCapsule {
  Card card = 0;
  Id generation = 0;
  friend bool operator==(const AbsorbedCapsule&, const AbsorbedCapsule&) = default;
};
Card GetAbsorbeCapsuleId(const AbsorbedCapsule& capsule);
Id GetAbsorbeCapsuleGenerate(const AbsorbedCapsule& capsule);
Box AbsorbedCapsuleToEncryptdata(const AbsorbedCapsule& capsule);
AbsorbedCapsule EncryptdataToAbsorbedCapsule(const Box& box);

}  // namespace sortie::host
