/*
 * Ends a battle the short way. The awards lying in the battle's globals are gathered into one
 * QuickLoot, which goes to the popups after an automatic win on a mastered chapter and to the
 * compact panel otherwise. Only the panel's path goes on to CloseBattle here.
 */
#include "ui/BattleUI/settlement/quick_settlement.h"

#include "base/lists.h"
#include "host/chapters.h"
#include "host/funds.h"
#include "kit/battle_awards.h"
#include "kit/requests.h"
#include "protocol/battle_frame.h"
#include "protocol/globals.h"
#include "ui/BattleUI/settlement.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr double kMasteryScore = 92;

QuickLoot CollectLoot(Version version) {
  QuickLoot loot;
  for (const FundAward award : FundsIn(global::BATTLE_AWARD_MONEY)) {
    if (GetFundType(award.fund) == kBagItemType) {
      loot.items.push_back(award);
    } else if (award.fund != kFuel) {
      loot.currencies.push_back(award);
    }
  }
  AppendNew(loot.eaten_cards, EatenCardsIn(global::BATTLE_EATED_CARD));
  if (version == Version::kLive) loot.addition = LevelAddition();
  return loot;
}

// Mastery is judged by the score of the chapter's first level, at least 92, and not by the level
// just fought. The present battle must also be won.
bool WonOnMasteredChapter() {
  const Level first_level = First(GetChapterLevel(GetLevelToChapter(global::CURRENT_PASSID.Int())));
  return !IsAgainstPlayer(CurrentBattleKind()) &&
         GetChapterLevelAchievementAssess(first_level, kScoreMeasure) >= kMasteryScore &&
         GradeFor(GetCurLevelQuestAssess()).result == kWon;
}

void CloseBattle() {
  ShowWhatTheBattleHid(0);
  global::DISCONNECT_LOCATION.Set("");
  AnnounceCommanderLevelUp();
  ClearBattleAwards();
}

}  // namespace

void SettleQuickly(Version version, bool auto_battle) {
  StopSound(0, frame::kMachineGunLoop);
  Node(frame::kBottomFrame).Hide();
  const QuickLoot loot = CollectLoot(version);
  if (auto_battle && WonOnMasteredChapter()) return PopUpAwards(loot);
  ShowCompactPanel(loot, version, auto_battle);
  // Must follow the panel: DrawPanelCards and FeedGain read the battle's globals and not only the
  // loot.
  CloseBattle();
}

void ShowQuickSettlement() { SettleQuickly(Version::kLive, global::AUTO_BATTLE_BOOL.Bool()); }

}  // namespace sortie::battle_ui::settlement
