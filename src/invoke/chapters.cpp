// Chapters and their levels, and who is fit to fight them.
#include "host/chapters.h"

#include <cmath>

#include "base/text.h"
#include "host/cards.h"
#include "host/texts.h"
#include "invoke/serving.h"
#include "kit/card_totals.h"
#include "kit/chapter_modes.h"
#include "kit/styles.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"

namespace sortie::invoke {
namespace {

constexpr Tag kStoryVolumeTag = 5001;

// A count that stops at the match, and so takes in everything when there is none.
template <class T, class Value>
Id CountUpTo(const std::vector<T>& list, const Value& value) {
  const Id position = PositionOf(list, value);
  // Positions count from 1 and 0 means no match: in a list of three, a match on the second gives 2
  // and no match gives 3.
  return position != 0 ? position : GetArraySize(list);
}

// `end_of` picks one end of the chapter's levels. It is not called on an empty list, so a level
// whose chapter lists none answers false.
void ReplyWhetherLevelIs(Level (*end_of)(const IdList&)) {
  const Level level = Input().Int();
  const IdList levels = GetChapterLevel(GetLevelToChapter(level));
  Reply(!levels.empty() && end_of(levels) == level);
}

// Dividing first matters: 58 is 28 percent.
double TonePercent(double tone) { return std::floor(tone / kFullTone * 100); }

// Fund demands are left out of the count, and one other may still be unmet: with three unmet, two
// of them funds, 3 - 2 = 1 and the level passes. A level with nothing unmet passes too.
bool NearlyOpen(Level level) {
  const Id unmet = GetArraySize(GetChapterLevelDemand(level, kAnyKind, kUnmetOnly));
  const Id unmet_funds = GetArraySize(GetChapterLevelDemand(level, kFundKind, kUnmetOnly));
  return unmet - unmet_funds <= 1;
}

// The item's ratio picks one chapter of its mode, or all of them when it is 0.
bool LootNearlyOpen(StyleItem loot) {
  Id position = 0;
  return std::ranges::any_of(ChaptersOfMode(loot.FilterCode()), [&](Chapter chapter) {
    // Raised before the test, so a ratio of 2 means the second chapter.
    ++position;
    return (loot.Ratio() == 0 || loot.Ratio() == position) &&
           std::ranges::any_of(GetChapterLevel(chapter), NearlyOpen);
  });
}

bool IsSenior(Chapter chapter) { return ModeWord(GetChapterModeCode(chapter), 2) == "SENIOR"; }

// An unmet craft demand comes first, and only the first such demand gives its value. Among unmet
// quests, the last one with the raid point tag supplies the number. The text is empty when neither
// kind is unmet.
std::string WhyClosed(Level level) {
  const ResourceList crafts = GetChapterLevelDemand(level, kCraftKind, kUnmetOnly);
  if (!crafts.empty()) {
    return GetClientShow("Messenger005", {IntToString(GetValueFromResourceStruct(crafts.front()))});
  }
  const ResourceList quests = GetChapterLevelDemand(level, kQuestKind, kUnmetOnly);
  if (quests.empty()) return "";
  TextList points;
  for (const ResourceStruct& demand : quests) {
    if (GetQuestIdTags(GetQuestIdFromResourceStruct(demand), {kRaidPointTag}).empty()) continue;
    points = {IntToString(GetValueFromResourceStruct(demand))};
  }
  return GetClientShow("Messenger006", points);
}

}  // namespace

void StoryVolumeAndChapterOfLevel() {
  const Level level = Input(slot::kLevel).Int();
  // A level held by several chapters is placed in the last of them.
  const Chapter chapter = Last(Where(
      GetChapterNum(), [level](Chapter each) { return Contains(GetChapterLevel(each), level); }));
  const std::string mode_code = GetChapterModeCode(chapter);

  TextList volumes;
  for (const StyleItem volume : ItemsOf(GetArrangedStyleFromTag(kStoryVolumeTag), "VOL_TEXT")) {
    volumes.push_back(volume.FilterCode());
  }
  ReplyBoxes(slot::kVolumeAndChapter,
             {CountUpTo(volumes, mode_code), CountUpTo(ChaptersOfMode(mode_code), chapter)});
}

// Each later match overwrites `found`, so the last level with time left is the one answered. The
// -1 values stay when nothing matches.
void LevelOnCooldown() {
  struct {
    Level level = -1;
    double seconds = -1;
    Chapter chapter = -1;
  } found;
  const IdList running = GetCooldownFromTag(kLevelCooldownTag, true);
  for (const Chapter chapter : running.empty() ? IdList{} : GetChapterNum()) {
    for (const Level level : GetChapterLevel(chapter)) {
      for (const ResourceStruct& demand : GetChapterLevelDemand(level, kCooldownKind, kMetOrNot)) {
        const Cooldown group = GetCooldownFromResourceStruct(demand);
        if (GetTypeFromResourceStruct(demand) != kCooldownKind || !Contains(running, group))
          continue;
        if (const double left = GetCoolDownLeftTime(group); left > 0)
          found = {level, left, chapter};
      }
    }
  }
  ReplyAll({{slot::kLevel, found.level},
            {slot::kSecondsLeft, found.seconds},
            {slot::kChapter, found.chapter}});
}

void IsFirstLevelOfChapter() { ReplyWhetherLevelIs(First<Level>); }
void IsLastLevelOfChapter() { ReplyWhetherLevelIs(Last<Level>); }

// The expense is withheld only when the current level is the first of its chapter. Each share is
// rounded down before the subtraction: 79.2 and 29.9 percent become 79 - 29 = 50, which is not
// below 50, so the card is not too tired.
bool TooTired(Card card, ResourceList (*expense)(Level level, Card card)) {
  double withheld = 0;
  if (Ask(INVOKE_IS_FIRST_LEVEL_OF_CHAPTER, global::CURRENT_PASSID.Get()).Bool()) {
    withheld = TotalFor(expense(global::CURRENT_PASSID.Int(), card), card);
  }
  return TonePercent(GetCardToneValue(card, 1)) - TonePercent(withheld) < 50;
}

void CardTooTiredCheck() {
  const Card asked = Input().Int();
  const bool tired = TooTired(asked, [](Level level, Card card) {
    return GetChapterExpenseForCapsule(level, card, 0, kToneKind, kMetOrNot);
  });
  Reply(tired && Contains(GetSelfCard(), asked));
}

void LootChapterNearlyOpen() {
  Reply(slot::kSecond,
        std::ranges::any_of(ItemsOf(Input(slot::kFirst).Int(), "LOOT"), LootNearlyOpen));
}

void SimulationLevelOf() {
  const std::string mode_code = "_SIM_" + ModeCodeOfLevel(Input().Int());
  // Gather joins the levels in chapter order, so a leading chapter without levels is passed over.
  Reply(slot::kLevel, First(Gather(ChaptersOfMode(mode_code), GetChapterLevel)));
}

void BackupArmyLevelOf() {
  // The two modes are matched by position alone: a level in the third chapter of one leads to the
  // third chapter of the other. Their orders must therefore correspond.
  const Id position = PositionOf(ChaptersOfMode("GATHER_MARK"), GetLevelToChapter(Input().Int()));
  const Chapter backup = getValue(ChaptersOfMode("_BACKUPARMY_GATHER_MARK"), position);
  Reply(slot::kLevel, First(GetChapterLevel(backup)));
}

void SeniorChapterGate() {
  const IdList chapters = Where(GetChapterNum(), IsSenior);
  if (chapters.empty()) return ReplyAll({{slot::kFirst, true}, {slot::kSecond, ""}});
  const Level gate = First(GetChapterLevel(chapters.front()));
  // An unmet demand of any kind closes the gate, while WhyClosed looks only at crafts and quests,
  // so a closed gate can come with an empty reason.
  const bool closed = !GetChapterLevelDemand(gate, kAnyKind, kUnmetOnly).empty();
  ReplyAll({{slot::kFirst, closed}, {slot::kSecond, closed ? WhyClosed(gate) : ""}});
}

}  // namespace sortie::invoke
