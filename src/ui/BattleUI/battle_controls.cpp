// The two buttons of a running battle: the board itself, and skip.
#include "host/crafts.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/battle_kind.h"
#include "kit/node.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/relay_events.h"
#include "ui/BattleUI/battle_screen.h"

namespace sortie::battle_ui {
namespace {

// Fronts and backs are separate nodes listed in two globals, and each call sets both lists to
// opposite visibility, so calling it twice with the same value changes nothing more.
void TurnBases(bool backs_up) {
  for (const std::string& back : global::BATTLE_UNIT_REVERSE.Strings())
    Node(back).Visible(backs_up);
  for (const std::string& front : global::BATTLE_UNIT_OBVERSE.Strings())
    Node(front).Visible(!backs_up);
}

}  // namespace

void ShowBackFaces() { TurnBases(true); }
void ShowFrontFaces() { TurnBases(false); }

void SkipBattle() {
  const BattleKind kind = CurrentBattleKind();
  const bool ranked = kind == BattleKind::kRanked;
  const Id level = GetCraftLv(kCommanderCraft);
  // Any one of these is enough to skip. Being ranked is not: it also takes the level
  // kRankedSkipLevel.
  if (global::PASS_CONTROL.Bool() || global::BATTLE_REPLAY.Bool() ||
      PackageSwitch(kSkipBattleSwitch) || global::BOOL_DUMMY_BATTLE.Bool() ||
      kind == BattleKind::kRankedReplay || (ranked && level >= kRankedSkipLevel)) {
    SendMessageToScrambleChallengeDelay(0, SCRAMBLE_SKIP_TO_RESULT);
  } else if (ranked && level >= kRankedButtonLevel) {
    ShowWarningToast(GetClientShow("BattleInfo012", {Concat(kRankedSkipLevel)}));
  } else {
    ShowWarningToast(GetClientShow("BattleInfo007"));
  }
}

}  // namespace sortie::battle_ui
