/*
 * Commits formations and tactics to the host and reports the host's answers to the UI. A commit of
 * a work or attack formation raises a global guard, and further commits are dropped until the
 * host's whole-formation update lowers it. Answers arrive separately, by formation tag and
 * success, and each report begins with the message that the commit was answered.
 */
#include "relay/card/formations.h"

#include "base/lists.h"
#include "host/card_commands.h"
#include "relay/card/handlers.h"
#include "relay/card/keys.h"
#include "relay/forward.h"

namespace sortie::card {
namespace {

constexpr FormationType kRestFormation = 1;

bool CommitIsGuarded(FormationType type) {
  return Contains(GetFormationTypeFromTag(kWorkFormationTag), type) || type == kAttackFormation;
}

}  // namespace

IdList EditedFormation() {
  const std::string edited = global::CURRENT_FORM_TYPE.String();
  if (edited == "ATK") return {kAttackFormation};
  if (edited == "DEF") return {kDefenceFormation};
  if (edited == "SLEEP") return {kRestFormation};
  // Any other word gives an empty list, so callers then name no formation to the host.
  return {};
}

void CommitFormation() {
  // Dropped silently: no message tells the screen that this commit was ignored.
  if (global::CHANGING_FORMATION.Bool()) return;
  std::vector<CapsuleDeployPair> slots;
  for (const Box& slot : param::Formation.List()) {
    slots.push_back(EncryptdataToCapsuleDeployPair(slot));
  }
  const FormationType type = param::FormationType.Int();
  SetFormation(type, 1, slots);
  // Types outside the guard show no wait box and may be committed again at once.
  if (CommitIsGuarded(type)) {
    SendMessageToUI(UI_SHOW_WAIT_BOX);
    global::CHANGING_FORMATION.Set(true);
  }
}

void ReopenCommitGuard() { global::CHANGING_FORMATION.Set(false); }

void RemoveFromEditedFormation() {
  ForceRemoveCapsuleFromFormationList(param::Card_ID.Int(), EditedFormation());
}

void SubmitChosenTactics() {
  const FormationType type = param::FormationType.Int();
  const Id step = param::FormationStep.Int();
  const IdList tactics = global::ShenWu_EQUIP.Ids();
  // Tactics for the rest formation also go to the defence formation, and go there first. With type
  // 1 and step 2 the host gets two submissions, both with step 2 and the same tactics; with
  // another type it gets one.
  if (type == kRestFormation) SubmitTactics(kDefenceFormation, step, tactics);
  SubmitTactics(type, step, tactics);
  // Emptied so that the next submission does not repeat this choice.
  global::ShenWu_EQUIP.Set(BoxList{});
}

void ReportWorkCommit() {
  SendMessageToUI(UI_FORMATION_COMMIT_ANSWERED);
  SendMessageToUI(UI_WORK_FORMATION_COMMITTED);
}

void ReportFailedWorkCommit() {
  SendMessageToUI(UI_FORMATION_COMMIT_ANSWERED);
  relay::ToastWithErrorCode("WorkInfo030", "");
}

void ReportFailedFurtherWorkCommit() {
  SendMessageToUI(UI_FORMATION_COMMIT_ANSWERED);
  relay::ToastWithErrorCode("WorkInfo031", "----");
  SendMessageToUI(UI_FORMATION_COMMIT_FINISHED);
}

void ReportAttackCommit() {
  SendMessageToUI(UI_FORMATION_COMMIT_ANSWERED);
  if (global::CHANGE_MAIN_CITY_GIRL.Bool()) {
    // The flag serves one commit: it is cleared here so that the next attack commit does not
    // announce the change again.
    global::CHANGE_MAIN_CITY_GIRL.Set(false);
    SendMessageToUI(UI_MAIN_CITY_CHARACTER_CHANGED);
  }
  SendMessageToUI(UI_FORMATION_COMMIT_FINISHED);
}

void ReportEnemyFormation() {
  const bool of_a_friend = global::BOOL_PASS_FRIEND.Bool();
  // The flag covers a single update, whereas a positive FRIEND_PASS_ID keeps choosing the friend's
  // message for as long as it stays set.
  if (of_a_friend) global::BOOL_PASS_FRIEND.Set(false);
  SendMessageToUI(of_a_friend || global::FRIEND_PASS_ID.Int() > 0
                      ? UI_FRIEND_STAGE_FORMATION_UPDATED
                      : UI_ENEMY_FORMATION_UPDATED);
}

}  // namespace sortie::card
