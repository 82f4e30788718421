/*
 * Answers questions about a raid stage by asking the host's tables afresh on each call, and keeps
 * no state of its own. A stage is a Level; the quest behind it carries the tags that decide its
 * kind, its produce rules and its requirement rows. Requirements yields the rows and IsMet judges
 * each one, by a trait sum over AttackFormation for talent codes and by the item's own demands
 * otherwise. A few functions write instead: they fill globals, or set a parameter and then send
 * the message that relies on it.
 */
#include "ui/AssaultUI/stages.h"

#include <algorithm>

#include "base/lists.h"
#include "base/text.h"
#include "host/cards.h"
#include "host/formations.h"
#include "host/messages.h"
#include "host/production.h"
#include "kit/card_totals.h"
#include "kit/requests.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"

namespace sortie::assault_ui {
namespace {

constexpr Tag kGroundRaidList = 5005;
constexpr Tag kAirRaidList = 5050;
constexpr Tag kGroundStage = 25226005;
constexpr Tag kAirStage = 25226050;
constexpr Tag kAirPoints = 49;

constexpr std::pair<Text, Trait> kTalents[] = {{"YY", 11}, {"LL", 12}, {"JG", 13},
                                               {"HL", 14}, {"YD", 15}, {"ZX", 16}};

bool HasTag(Quest quest, Tag tag) { return !GetQuestIdTags(quest, {tag}).empty(); }

// Each card is read at its own generation. A negative value counts as 0 instead of pulling the sum
// down, so 25, -5 and 15 give 40. An empty formation gives 0.
double FormationTotal(Trait trait) {
  double total = 0;
  for (const Card card : AttackFormation()) {
    const Id generation = GetCardGeneration(card);
    total += std::max(GetCardFacultyTraitValue(card, generation, kTraitCategory, 1, 0, trait), 0.0);
  }
  return total;
}

bool FormationHasTalent(Text code) {
  const TextList pieces = StringToken(code, "_");
  const std::optional<double> minimum = StringToInt(getValue(pieces, 3));
  // Pieces count from 1: in "CY_JG_40" piece 2, "JG", picks trait 13 and piece 3 is the minimum,
  // so a total of 40 passes and 39 does not.
  for (const auto& [word, trait] : kTalents) {
    if (minimum && word == getValue(pieces, 2)) return FormationTotal(trait) >= *minimum;
  }
  return true;
}

}  // namespace

Style RaidStyle(bool air) {
  return First(GetArrangedStyleFromTag(air ? kAirRaidList : kGroundRaidList));
}

IdList RaidChapters(Style style) {
  const StyleItems markers = ItemsOf(style, "VOL_TEXT");
  IdList chapters;
  for (const Chapter chapter : GetChapterNum()) {
    const std::string mode = GetChapterModeCode(chapter);
    for (const StyleItem marker : markers) {
      if (marker.FilterCode() == mode) chapters.push_back(chapter);
    }
  }
  return chapters;
}

Level StageOf(Chapter chapter) { return First(GetChapterLevel(chapter)); }

IdList StageTags(Level stage) { return GetQuestIdTags(GetChapterLevelQuestId(stage)); }

bool IsAirStage(Level stage) {
  const Quest quest = GetChapterLevelQuestId(stage);
  // The ground tag wins when a stage carries both, and a stage with neither is not an air stage.
  return !HasTag(quest, kGroundStage) && HasTag(quest, kAirStage);
}

IdList RulesOfStage(Level stage, Tag pool) {
  const IdList stage_tags = StageTags(stage);
  IdList rules = GetProduceRuleFromTag(pool);
  // A rule without tags shares none and is dropped; a stage without tags is therefore left with no
  // rules.
  std::erase_if(rules, [&](ProduceRule rule) {
    return std::ranges::none_of(GetProduceRuleTags(rule),
                                [&](Tag tag) { return Contains(stage_tags, tag); });
  });
  return rules;
}

bool CanPayFor(Level stage) { return GetChapterLevelCost(stage, kFundKind, kUnmetOnly).empty(); }

bool DemandsAllowAssault(Level stage) {
  const auto unmet = [stage](ResourceKind kind) {
    return GetChapterLevelDemand(stage, kind, kUnmetOnly).size();
  };
  // Compares counts, not the demands themselves. With one fund and two permits unmet, 3 == 1 + 2
  // allows the assault; one more unmet demand of another kind makes it 4 and blocks it.
  return unmet(kAnyKind) == unmet(kFundKind) + unmet(kPermitKind);
}

ResourceList RaidPointDemands(Level stage, bool air, bool unmet_only) {
  ResourceList demands = GetChapterLevelDemand(stage, kQuestKind, unmet_only);
  // Removal keeps the order of the rest, which RaidPointsFor needs because it takes the last one.
  std::erase_if(demands, [air](const ResourceStruct& demand) {
    return !HasTag(GetQuestIdFromResourceStruct(demand), air ? kAirPoints : kRaidPointTag);
  });
  return demands;
}

RaidPoints RaidPointsFor(Level stage, bool air) {
  // Met demands are asked for too, so the figures are still there once the player has enough
  // points. Without a demand both stay 0 and Short() is false.
  const ResourceList demands = RaidPointDemands(stage, air, kMetOrNot);
  if (demands.empty()) return {};
  return {.needed = GetValueFromResourceStruct(demands.back()),
          .owned = GetOwnedValueAccordingResourceStruct(demands.back(), kQuestKind)};
}

StyleItems Requirements(Level stage) { return ItemsOf(StylesOfTags(StageTags(stage)), "RAID_XQ"); }

bool IsTalentRequirement(StyleItem requirement) {
  return First(StringToken(requirement.FilterCode(), "_")) == "CY";
}

bool IsMet(StyleItem requirement) {
  return IsTalentRequirement(requirement) ? FormationHasTalent(requirement.FilterCode())
                                          : requirement.Demands(kUnmetOnly).empty();
}

Id UnmetTalentCount(Level stage) {
  return std::ranges::count_if(Requirements(stage), [](StyleItem requirement) {
    return IsTalentRequirement(requirement) && !IsMet(requirement);
  });
}

IdList AttackFormation() { return GetCapsuleListInFormation(kAttackFormation, 1); }

double Tone(Card card) { return GetCardToneValue(card, 1); }

// Not in percentages, whose rounding would find 114 less 14 too little.
bool IsTooTiredFor(Level stage, Card card) {
  return Tone(card) - WithheldTone(stage, card) < kRestedTone;
}

void ReportTiredCard(Card card) {
  param::Card_ID.Set(card);
  SendMessageForUIDelay(0, UI_TIRED_CARD_NOTICE);
}

void SetCurrentStage(Level stage) {
  global::CURRENT_PASSID.Set(stage);
  global::CURRENT_CHAPTER_ID.Set(GetLevelToChapter(stage));
}

void ForgetEnemies() {
  for (const GlobalKey& list :
       {global::ENEMY_OUTLOOK, global::ENEMY_LV, global::ENEMY_NAME, global::ENEMY_GEN}) {
    list.Set(BoxList{});
  }
}

// The message names no stage, so SetCurrentStage has to come first.
void AnnounceCurrentStage(bool dummy_battle) {
  param::Dummy_Battle.Set(dummy_battle);
  SendMessageToCardDelay(0, CARD_SET_CURRENT_LEVEL);
}

std::string ContinueKey() { return Concat("AssaultContinue_", ServerAndAccount()); }

}  // namespace sortie::assault_ui
