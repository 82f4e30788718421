// What a chapter's mode code says about it.
#pragma once

#include "host/chapters.h"

namespace sortie {

// The mode code of the chapter that holds the level.
std::string ModeCodeOfLevel(Level level);
// One of its "_"-separated words, counted from 1; "" when the code has fewer.
std::string ModeWord(Text mode_code, Id position);
bool IsMonteCarloMode(Text mode_code);
// Whether the current battle is a stage battle in a SENIOR chapter.
bool IsSeniorBattle();

// The chapters with exactly this mode code, in the host's order, and the levels of the first.
IdList ChaptersOfMode(Text mode_code);
IdList LevelsOfMode(Text mode_code);
inline IdList StoryLevels() { return LevelsOfMode("HIDDEN"); }

// The tag of the levels' cooldowns, and whether one of them runs.
inline constexpr Tag kLevelCooldownTag = 11;
bool LevelCooldownRuns();

}  // namespace sortie
