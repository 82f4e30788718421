/*
 * Loads chapters, levels, quests, counters, dramas, decisions and the last battle, then serves
 * them to the host as small lookups. Chapters list their levels, and a level in turn holds the ids
 * of its quest, dramas and decisions, which the caller passes back to other queries here. Demands,
 * costs, awards and tone expenses all leave through Select, which applies the caller's kind and
 * filter.
 */
#include "host/chapters.h"

#include "headless/game/reading.h"

namespace sortie::headless {

void ReadFrom(Input input, ChapterRow& row) {
  input.Read("mode", row.mode);
  input.Read("name", row.name);
  input.Read("title", row.title);
  input.Read("background", row.background);
  input.Read("levels", row.levels);
}

void ReadFrom(Input input, LevelRow& row) {
  // The level's own id has to go in before the quest is read, so that a quest given in the input
  // replaces it. Level 7 with no quest of its own ends up with quest 7, and a row that already has
  // one is not reset.
  if (row.quest == 0) row.quest = row.id;
  input.Read("picture", row.picture);
  input.Read("field", row.field);
  input.Read("quest", row.quest);
  input.Read("demands", row.demands);
  input.Read("costs", row.costs);
  input.Read("awards", row.awards);
  input.Read("tone", row.tone);
  input.Read("prologue", row.prologue);
  input.Read("epilogue", row.epilogue);
  input.Read("decisions", row.decisions);
  input.Read("clears", row.clears);
  input.Read("perfect_clears", row.perfect_clears);
  input.Read("score", row.score);
  input.Read("stars", row.stars);
}

void ReadFrom(Input input, ProgressRow& row) { input.Read("progress", row.progress); }

void ReadFrom(Input input, DramaRow::Entry& entry) {
  input.Read("mode", entry.mode);
  input.Read("text", entry.text);
}

void ReadFrom(Input input, DramaRow& row) { input.Read("entries", row.entries); }

void ReadFrom(Input input, DecisionRow& row) {
  input.Read("demands", row.demands);
  input.Read("costs", row.costs);
}

namespace {

const WorldSection kChapters("chapters", ReadRows<&Game::chapters>);
const WorldSection kLevels("levels", ReadRows<&Game::levels>);
const WorldSection kQuests("quests", ReadRows<&Game::quests>);
const WorldSection kCounters("counters", ReadRows<&Game::counters>);
const WorldSection kDramas("dramas", ReadRows<&Game::dramas>);
const WorldSection kDecisions("decisions", ReadRows<&Game::decisions>);
// Unlike the other sections, this one fills no table: it writes the two plain fields of Game that
// GetCurLevel and GetCurLevelQuestAssess return.
const WorldSection kLastBattle("last_battle", [](Input battle) {
  battle.Read("level", TheGame().current_level);
  battle.Read("score", TheGame().current_score);
});

}  // namespace

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

namespace {

ResourceList ToneExpense(Level level, const IdList& cards, ResourceKind kind, bool unmet_only) {
  const double tone = TheGame().levels[level].tone;
  // A level without tone gives no entries at all, rather than an entry of 0 for each card.
  if (tone == 0) return {};
  ResourceList entries;
  // Each card is charged the full tone, not a share of it: tone 5 with cards 11 and 12 gives two
  // entries of 5. A card listed twice is charged twice.
  for (const Card card : cards) entries.push_back({kToneKind, card, tone});
  return Select(entries, kind, unmet_only);
}

}  // namespace

IdList GetChapterNum() { return TheGame().chapters.All(); }
IdList GetChapterLevel(Chapter chapter) { return TheGame().chapters[chapter].levels; }
std::string GetChapterModeCode(Chapter chapter) { return TheGame().chapters[chapter].mode; }
std::string GetChapterName(Chapter chapter) { return TheGame().chapters[chapter].name; }
std::string GetChapterTitle(Chapter chapter) { return TheGame().chapters[chapter].title; }
std::string GetChapterBackground(Chapter chapter) { return TheGame().chapters[chapter].background; }

// A level row has no link back to its chapter, so this searches the chapters' level lists and
// takes the first match.
Chapter GetLevelToChapter(Level level) {
  return First(TheGame().chapters.Where(
      [level](const ChapterRow& row) { return Contains(row.levels, level); }));
}

std::string GetChapterLevelResource(Level level, Id variant) {
  return TheGame().levels[level].picture.At(variant);
}
Id GetChapterLevelFieldType(Level level) { return TheGame().levels[level].field; }

ResourceList GetChapterLevelDemand(Level level, ResourceKind kind, bool unmet_only) {
  return Select(TheGame().levels[level].demands, kind, unmet_only);
}

ResourceList GetChapterLevelCost(Level level, ResourceKind kind, bool unmet_only) {
  return Select(TheGame().levels[level].costs, kind, unmet_only);
}

// An award is neither a demand to meet nor a cost to pay, so the caller gets no unmet filter and
// kMetOrNot is passed instead.
ResourceList GetChapterLevelAward(Level level, ResourceKind kind) {
  return Select(TheGame().levels[level].awards, kind, kMetOrNot);
}

// The unnamed Id has no effect: the cards are those of formation 1 of kAttackFormation, whatever
// the caller passes.
ResourceList GetChapterFormationExpense(Level level, Id, ResourceKind kind, bool unmet_only) {
  return ToneExpense(level, GetCapsuleListInFormation(kAttackFormation, 1), kind, unmet_only);
}

ResourceList GetChapterExpenseForCapsule(Level level, Card card, Id, ResourceKind kind,
                                         bool unmet_only) {
  return ToneExpense(level, {card}, kind, unmet_only);
}

// Caps the count at 1, so 0 clears gives 0 and 5 clears gives 1.
Id GetChapterLevelAchievement(Level level) {
  return std::min<Id>(TheGame().levels[level].clears, 1);
}
Id GetChapterLevelCompleteCount(Level level) { return TheGame().levels[level].clears; }

// The two clear counts are converted to double to share a return type with score and stars. A
// measure outside the four cases gives 0.
double GetChapterLevelAchievementAssess(Level level, Id measure) {
  const LevelRow& row = TheGame().levels[level];
  switch (measure) {
    case kClearsMeasure:
      return static_cast<double>(row.clears);
    case kScoreMeasure:
      return row.score;
    case kStarsMeasure:
      return row.stars;
    case kPerfectClearsMeasure:
      return static_cast<double>(row.perfect_clears);
    default:
      return 0;
  }
}

Level GetCurLevel() { return TheGame().current_level; }
double GetCurLevelQuestAssess() { return TheGame().current_score; }

IdList GetChapterLevelValidOperateOnFormationPos(Level level, Id position) {
  return Lookup(TheGame().levels[level].decisions, position);
}

ResourceList GetEngageOperateDemand(Id decision, ResourceKind kind, bool unmet_only) {
  return Select(TheGame().decisions[decision].demands, kind, unmet_only);
}

ResourceList GetEngageOperateConsume(Id decision, ResourceKind kind, bool unmet_only) {
  return Select(TheGame().decisions[decision].costs, kind, unmet_only);
}

Quest GetChapterLevelQuestId(Level level) { return TheGame().levels[level].quest; }
IdList GetQuestIdTags(Quest quest, const IdList& filter) {
  return TheGame().quests.TagsOf(quest, filter);
}

// A moment other than the two names gives an empty list.
IdList GetChapterLevelDramaList(Level level, Text moment) {
  const LevelRow& row = TheGame().levels[level];
  if (moment == "PROLOGUE") return row.prologue;
  return moment == "EPILOGUE" ? row.epilogue : IdList{};
}

// The count is also the last valid entry number for the two queries below, since getValue counts
// from 1.
Id GetDramaEntryCount(Drama drama) { return GetArraySize(TheGame().dramas[drama].entries); }
std::string GetDramaEntryModeCode(Drama drama, Id entry) {
  return getValue(TheGame().dramas[drama].entries, entry).mode;
}
std::string GetDramaEntryTextContent(Drama drama, Id entry) {
  return getValue(TheGame().dramas[drama].entries, entry).text;
}

}  // namespace sortie::host
