// Chapters, their levels (the stages), and the quests and dramas of those.
#pragma once

#include "host/resources.h"

namespace sortie::host {

using Quest = Id;
using Drama = Id;

// Measures of a level's best result: 0 to 100, and 0 to 3.
inline constexpr Id kScoreMeasure = 9;
inline constexpr Id kStarsMeasure = 10;
// And how often it was cleared, at all and perfectly.
inline constexpr Id kClearsMeasure = 3;
inline constexpr Id kPerfectClearsMeasure = 11;

// Every chapter.
IdList GetChapterNum();
IdList GetChapterLevel(Chapter chapter);
Chapter GetLevelToChapter(Level level);
// Words joined by "_" that classify the chapter.
std::string GetChapterModeCode(Chapter chapter);
std::string GetChapterName(Chapter chapter);
std::string GetChapterTitle(Chapter chapter);
std::string GetChapterBackground(Chapter chapter);

// A picture.
std::string GetChapterLevelResource(Level level, Id variant);
Id GetChapterLevelFieldType(Level level);
ResourceList GetChapterLevelDemand(Level level, ResourceKind kind, bool unmet_only);
ResourceList GetChapterLevelCost(Level level, ResourceKind kind, bool unmet_only);
ResourceList GetChapterLevelAward(Level level, ResourceKind kind);
// What the level takes from each card of the attack formation, or from one card. Every caller
// passes 0 as the sequence.
ResourceList GetChapterFormationExpense(Level level, Id sequence, ResourceKind kind,
                                        bool unmet_only);
ResourceList GetChapterExpenseForCapsule(Level level, Card card, Id sequence, ResourceKind kind,
                                         bool unmet_only);

// Above 0 once the player has cleared the level.
Id GetChapterLevelAchievement(Level level);
double GetChapterLevelAchievementAssess(Level level, Id measure);
Id GetChapterLevelCompleteCount(Level level);
// The level of the battle being shown or just fought, and that battle's score.
Level GetCurLevel();
double GetCurLevelQuestAssess();

// The battle decisions that the card at a formation position can take on the level.
IdList GetChapterLevelValidOperateOnFormationPos(Level level, Id position);
ResourceList GetEngageOperateDemand(Id decision, ResourceKind kind, bool unmet_only);
ResourceList GetEngageOperateConsume(Id decision, ResourceKind kind, bool unmet_only);

Quest GetChapterLevelQuestId(Level level);
IdList GetQuestIdTags(Quest quest, const IdList& filter = {});

// `moment` is "PROLOGUE" or "EPILOGUE". A drama's entries count from 1.
IdList GetChapterLevelDramaList(Level level, Text moment);
Id GetDramaEntryCount(Drama drama);
std::string GetDramaEntryModeCode(Drama drama, Id entry);
std::string GetDramaEntryTextContent(Drama drama, Id entry);

}  // namespace sortie::host
