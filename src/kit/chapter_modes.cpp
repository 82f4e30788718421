/*
 * Answers questions about chapters by comparing or splitting their mode codes, asking the host
 * afresh on each call and keeping nothing.
 */
#include "kit/chapter_modes.h"

#include "base/lists.h"
#include "base/text.h"
#include "host/production.h"
#include "kit/battle_kind.h"
#include "protocol/globals.h"

namespace sortie {

std::string ModeCodeOfLevel(Level level) { return GetChapterModeCode(GetLevelToChapter(level)); }

std::string ModeWord(Text mode_code, Id position) {
  return getValue(StringToken(mode_code, "_"), position);
}

bool IsMonteCarloMode(Text mode_code) {
  return mode_code == "CEREMONY_CARD" || mode_code == "CEREMONY_CARD2";
}

// The kind is tested first, so the level id is read only in a stage battle. The second word
// decides: "X_SENIOR" passes, "SENIOR" alone does not.
bool IsSeniorBattle() {
  return CurrentBattleKind() == BattleKind::kStage &&
         ModeWord(ModeCodeOfLevel(global::CURRENT_PASSID.Int()), 2) == "SENIOR";
}

IdList ChaptersOfMode(Text mode_code) {
  IdList chapters = GetChapterNum();
  std::erase_if(chapters,
                [=](Chapter chapter) { return GetChapterModeCode(chapter) != mode_code; });
  return chapters;
}

// Stops at the first match; a code that no chapter has gives an empty list.
IdList LevelsOfMode(Text mode_code) {
  for (const Chapter chapter : GetChapterNum()) {
    if (GetChapterModeCode(chapter) == mode_code) return GetChapterLevel(chapter);
  }
  return {};
}

bool LevelCooldownRuns() { return !GetCooldownFromTag(kLevelCooldownTag, true).empty(); }

}  // namespace sortie
