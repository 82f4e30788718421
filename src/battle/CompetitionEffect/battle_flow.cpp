// The start and the end of a battle's presentation.
#include "base/lists.h"
#include "battle/CompetitionEffect/battle_globals.h"
#include "battle/CompetitionEffect/director.h"
#include "battle/playback.h"
#include "host/audio.h"
#include "host/dictionary.h"
#include "host/texts.h"
#include "kit/node.h"
#include "kit/requests.h"
#include "protocol/forms.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"

namespace sortie::competition_effect {

void StartBattle() {
  CommonLog("battle starts");
  Node(kDropDownButton).Hide();
  CleanupQueuePRI(battle::kBattleQueue);
  CleanupQueuePRI("Load_BattleCard");
  // Drops the names of the last battle's faces; the lists stay empty until the new bases are
  // built.
  global::BATTLE_UNIT_OBVERSE.Set(BoxList{});
  global::BATTLE_UNIT_REVERSE.Set(BoxList{});
  // In this order: the opening plays on the frame's nodes.
  SendMessageForUIDelay(0, UI_BUILD_BATTLE_FRAME);
  SendMessageForCompetitionEffectDelay(0, FX_OPENING_SHOW);
}

void SkipPlayback() {
  SendMessageForUIDelay(0, UI_BATTLE_LOADING_CLOSE);
  SendMessageToScrambleChallengeDelay(0, SCRAMBLE_SKIP_TO_RESULT);
}

// Adds a node once however often it is asked for, so the list holds no duplicates from here.
void AddToHideList() {
  const std::string node = param::Hide_UI.String();
  if (!Contains(global::BATTLE_END_HIDE.Strings(), node)) global::BATTLE_END_HIDE.Append(node);
}

void EndBattle() {
  constexpr Millis kHandOver = 500;
  CleanupQueuePRI(battle::kBattleQueue);
  if (MusicIsOn()) StopPlayMusicDelay(kHandOver);
  StopSound(450, battle::kMachineGunLoop);
  CloneAllMessageParam();
  SetDictionary("Current_Music", "EndBattle");
  SendMessageForUIDelay(kHandOver, UI_BATTLE_OVER);
  // Runs at once, while UI_BATTLE_OVER goes out with a delay of 500, so the settlement lists are
  // filled before that message is due. They read the units' HP directly, which is why this must
  // come before TearDownBattle clears the competition tasks.
  StoreSettlementLists();
}

void TearDownBattle() {
  RemoveUINode(0, kBattleLayer, false);
  CleanupAllCompetitionTask();
}

}  // namespace sortie::competition_effect
