// The end of a battle: the frame goes, a drama may play, and one of the settlements opens.
#include "base/lists.h"
#include "host/messages.h"
#include "kit/chapter_modes.h"
#include "kit/guide.h"
#include "kit/node.h"
#include "protocol/battle_frame.h"
#include "protocol/forms.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/battle_screen.h"
#include "ui/BattleUI/settlement/quick_settlement.h"

namespace sortie::battle_ui {
namespace {

// The lowest score that still earns an epilogue: 51 plays one, 50 does not.
constexpr double kEpilogueScore = 51;

void RemoveFrame() {
  for (const Text node :
       {frame::kImageBase, frame::kBase, frame::kUiBase, frame::kPlayBase, frame::kPlayUiBase}) {
    Node(node).Remove();
  }
}

bool WasStoryBattle() { return Contains(StoryLevels(), global::JUBEN_PASS_ID.Int()); }

void ClearStageForStory() {
  RemoveUINode(0, kBattleLayer, false);
  CleanupQueuePRI(frame::kBattleQueue);
  Node(frame::kLineupBackButton).Remove();
  Node(frame::kLineupScreen).Remove();
  Node(settlement::kPanel).Remove();
}

IdList Epilogues(Level level) { return GetChapterLevelDramaList(level, "EPILOGUE"); }

// Entries count from 1. A drama without entries, or with PLOT_DESC entries alone, answers false,
// and PlayEpilogue then leaves the settlement to its caller.
bool IsMoreThanPlot(Drama drama) {
  for (Id entry = 1; entry <= GetDramaEntryCount(drama); ++entry) {
    if (GetDramaEntryModeCode(drama, entry) != "PLOT_DESC") return true;
  }
  return false;
}

// Uses up the host's request for an epilogue, and answers whether one plays.
bool PlayEpilogue(UiMessageId afterwards) {
  if (!global::SHOW_END_DRAMA.Bool()) return false;
  const double score = GetCurLevelQuestAssess();
  // Cleared before the score and the drama are checked, so a request that leads to no epilogue is
  // gone as well.
  global::SHOW_END_DRAMA.Set(false);
  if (score < kEpilogueScore) return false;
  const IdList dramas = Epilogues(global::CURRENT_PASSID.Int());
  if (dramas.empty() || !IsMoreThanPlot(dramas.front())) return false;
  // The drama carries the message that follows it; a caller that gets true must not raise the
  // settlement itself.
  PlayDrama(dramas.front(), afterwards);
  return true;
}

UiMessageId Settlement(bool quick) { return quick ? UI_QUICK_SETTLEMENT : UI_SETTLEMENT_RESULT; }

}  // namespace

void DispatchBattleOver() {
  RemoveFrame();
  Node(kCaptionBox).Remove();
  global::Danweifang.Set(0);

  // Has to come before PlayEpilogue, which clears SHOW_END_DRAMA. A story battle ends here without
  // a settlement.
  if (global::SHOW_END_DRAMA.Bool() && WasStoryBattle()) {
    ClearStageForStory();
    const IdList dramas = Epilogues(global::JUBEN_PASS_ID.Int());
    if (!dramas.empty()) PlayDrama(dramas.front(), UI_STORY_BATTLE_END);
    return;
  }

  const bool skipped = global::SKIP_BATTLE_BOOL.Bool();
  const bool disconnected = param::State.Has() && param::State.String() == "DisConnect";
  if (PlayEpilogue(Settlement(skipped || disconnected))) return;
  // Without an epilogue, a disconnected battle gets the full settlement as long as
  // kFirstBattleStep is open; a skipped one is quick in either case.
  const bool quick = skipped || (disconnected && !NoviceStepIsOpen(kFirstBattleStep));
  SendMessageForUIDelay(0, Settlement(quick));
}

// Tries the epilogue first, so a battle that has one goes on to a settlement, story or not. Any
// other story battle plays one fixed drama. A disconnection makes no difference here.
void dormant::DispatchBattleOver() {
  constexpr Drama kStoryEnding = 6;
  RemoveFrame();
  const UiMessageId settlement = Settlement(global::SKIP_BATTLE_BOOL.Bool());
  if (PlayEpilogue(settlement)) return;
  if (WasStoryBattle()) {
    ClearStageForStory();
    PlayDrama(kStoryEnding, UI_STORY_BATTLE_END);
  } else {
    SendMessageForUIDelay(0, settlement);
  }
}

}  // namespace sortie::battle_ui
