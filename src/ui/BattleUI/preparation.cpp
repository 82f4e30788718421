/*
 * Takes a battle from its formation to the start of its playback. SnapshotFormation records the
 * cards, then AwaitBattle splits the path on SKIP_BATTLE_BOOL: a skipped battle goes straight to
 * UI_BATTLE_OVER, any other waits behind the loading picture until StartPlayback asks for the
 * replay. Both paths hide the nodes listed in BATTLE_HIDE_ARRAY.
 */
#include "ui/BattleUI/preparation.h"

#include "base/serial_params.h"
#include "host/cards.h"
#include "host/chapters.h"
#include "host/formations.h"
#include "host/messages.h"
#include "host/timers.h"
#include "kit/node.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/battle_screen.h"

namespace sortie::battle_ui {
namespace {

constexpr Millis kSkippedBattleTime = 50;

// The answer lets StartPlayback send UI_RETURN_MAIN_INTERFACE only if the second background was
// really there.
bool RemoveIfShown(const Node& panel) {
  if (!panel.Exists()) return false;
  panel.Remove();
  return true;
}

}  // namespace

void ShowLoadingPicture() {
  const std::string picture = global::LOADING_IMAGE_CURRENT.String();
  param::Loading_Image.Set(picture);
  global::LOADING_IMAGE_RESOURCE.Set(picture);
  SendMessageForUIDelay(0, UI_SHOW_LOADING_IMAGE);
}

void HideListedNodes() {
  for (const std::string& name : global::BATTLE_HIDE_ARRAY.Strings()) Node(name).Hide();
}

// The settlement compares the cards after the battle with this.
void SnapshotFormation() {
  const bool dummy = global::BOOL_DUMMY_BATTLE.Bool();
  BoxList cards;
  BoxList levels;
  BoxList experience;
  for (const Card card : GetCapsuleListInFormation(kAttackFormation, 1)) {
    // A card that is too tired does not count as having fought, except in a dummy battle, where
    // the check is not made.
    if (!dummy && Ask(INVOKE_CARD_TOO_TIRED_CHECK, card).Bool()) continue;
    cards.push_back(card);
    levels.push_back(GetCardLv(card));
    experience.push_back(GetCardCurExp(card));
  }
  // The three lists match by position, so a card that is passed over has to be missing from all of
  // them.
  global::CARD_ARRAY_INBATTLE.Set(cards);
  global::GIRL_ARRAY_BEFOREPVE.Set(levels);
  global::GIRLEXP_ARRAY_BEFOREPVE.Set(experience);
}

void AwaitBattle() {
  global::BATTLE_RESULT_NUM.Set(GetCurLevelQuestAssess());
  SendMessageForUIDelay(0, UI_BACK_KEY_LOCK);
  if (global::SKIP_BATTLE_BOOL.Bool()) {
    HideWaitBox(kSkippedBattleTime);
    // Goes out after the same 50 milliseconds that the wait box is given.
    SendMessageForUIDelay(kSkippedBattleTime, UI_BATTLE_OVER);
  } else {
    ShowLoadingPicture();
    HideWaitBox();
  }
  HideListedNodes();
  SendMessageForUIDelay(0, UI_AWARDS_READY_NOTICE_1);
  SendMessageForUIDelay(0, UI_AWARDS_READY_NOTICE_2);
}

void StartPlayback() {
  SendMessageToScrambleChallengeDelay(0, SCRAMBLE_START_REPLAY);
  CloseOneTimer("level_Timer");
  RemoveIfShown(Node("Main_InterfaceForm_Junior_LauerBG"));
  if (RemoveIfShown(Node("Main_InterfaceForm_Junior_PvP5BG"))) {
    SendMessageForUIDelay(0, UI_RETURN_MAIN_INTERFACE);
  }
}

void dormant::StartPlayback() {
  SendMessageForUIDelay(0, UI_LOADING_END_NOTICE);
  SendMessageToScrambleChallengeDelay(0, SCRAMBLE_START_REPLAY);
}

}  // namespace sortie::battle_ui
