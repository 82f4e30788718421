// The ways out of the compact panel.
#include "base/lists.h"
#include "host/cards.h"
#include "host/formations.h"
#include "kit/chapter_modes.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/BattleUI/settlement/quick_settlement.h"
#include "ui/controls.h"

namespace sortie::battle_ui::settlement {
namespace {

// The node's name is kPanel plus the suffix, so suffixes must differ within one panel. The home
// and continue buttons both use "_Continue" and would share a name if drawn together.
Node PanelButton(Text suffix, Text picture, double x) {
  const Node button =
      Button(0, kPanel + suffix, kPanel, picture).Pos(x, 10000).Anchor(0, 0).Scale(90);
  ui::ForgiveSlips(button);
  return button;
}

Node ContinueButton(bool against_player, double x) {
  return PanelButton("_Continue", against_player ? "zj-020" : "zdjs-001", x);
}

// Whether the level would leave one of the formation with less than half its tone.
bool SomeCardIsTired(Level level) {
  // The expense is looked up once for the whole formation, and each card's share is then taken
  // from it by TotalFor.
  const ResourceList expenses = GetChapterFormationExpense(level, 0, kToneKind, kMetOrNot);
  for (const Box& slot : global::CURRENT_FORMATION_ARRAY.List()) {
    const Card card = GetCapsuleDeployPairCardId(EncryptdataToCapsuleDeployPair(slot));
    const double withheld = TotalFor(expenses, card);
    // Both sides are turned into percentages of kFullTone. A card at 70 percent with an expense
    // worth 25 is left with 45 and counts as tired, while one left with exactly 50 does not.
    if (GetCardToneValue(card, 1) / kFullTone * 100 - withheld / kFullTone * 100 < 50) return true;
  }
  return false;
}

bool CanAttackAgain(Chapter chapter) {
  const Level first_level = First(GetChapterLevel(chapter));
  // All three conditions look at the chapter's first level, because that is where a new attack
  // starts over. The tone check comes last, so the formation is read only when the mode and the
  // costs already allow it.
  return GetChapterModeCode(chapter) == "GATHER_MARK_NT" &&
         GetChapterLevelCost(first_level, kAnyKind, kUnmetOnly).empty() &&
         !SomeCardIsTired(first_level);
}

void OfferStageExits(const Node& button) {
  const Chapter chapter = GetLevelToChapter(global::CURRENT_PASSID.Int());
  // The click handler reads Bool_Win back from the node, so it must be kept on this button. While
  // the cooldown runs, a Monte Carlo level gets the ordinary continue.
  if (IsMonteCarloMode(GetChapterModeCode(chapter)) && !LevelCooldownRuns()) {
    button.Keep(data::Bool_Win, true).OnClick(MOUSE_MONTECARLO_BACK);
  } else {
    button.OnClick(MOUSE_SETTLEMENT_CONTINUE);
  }
  if (CanAttackAgain(chapter)) {
    // The caller put the button at 226000. It moves left to 176000 to make room for the second one
    // at 285000.
    button.Pos(176000, 10000);
    PanelButton("_Attack_Again", "qy-038", 285000).OnClick(MOUSE_SETTLEMENT_ATTACK_AGAIN);
  }
}

}  // namespace

void DrawHomeButton() {
  PanelButton("_Continue", "zjm-022", 126000).OnClick(MOUSE_SETTLEMENT_HOME);
}

void DrawContinueButton(Version version, bool auto_battle) {
  const BattleKind kind = CurrentBattleKind();
  // The old panel ignores auto_battle and treats only a ranked battle as one against a player.
  if (version == Version::kOld) {
    const bool ranked = kind == BattleKind::kRanked;
    ContinueButton(ranked, 126000)
        .OnClick(ranked ? MOUSE_PVP_SETTLEMENT_EXIT : MOUSE_SETTLEMENT_CONTINUE);
    return;
  }
  const Node button = ContinueButton(IsAgainstPlayer(kind), 226000);
  // Tested first, so an automatic battle keeps its own exit whoever the opponent was.
  if (auto_battle) {
    button.OnClick(MOUSE_AUTO_BATTLE_CONTINUE);
  } else if (IsAgainstPlayer(kind)) {
    button.OnClick(MOUSE_PVP_SETTLEMENT_EXIT);
  } else {
    OfferStageExits(button);
  }
}

}  // namespace sortie::battle_ui::settlement
