/*
 * Binds card commands and host events to the handlers for formations, chapter attacks, training
 * and absorption, and exports the table as a module. Commands share one custom event and differ by
 * id, while commit answers are told apart by formation tag and success, and training updates by
 * kind. Simple rows need no handler: they pass params straight to a host function or send fixed UI
 * messages.
 */
#include "base/module.h"

#include "host/card_commands.h"
#include "protocol/game_ids.h"
#include "protocol/relay_events.h"
#include "relay/card/formations.h"
#include "relay/card/handlers.h"
#include "relay/card/keys.h"
#include "relay/forward.h"

namespace sortie::card {
namespace {

using relay::Call;
using relay::Tell;

constexpr Occasion Command(CardEventId id) {
  return On<TriggerRegisterEvCardCustomEventIdEvent>(id);
}
// Success and failure are separate occasions, so each formation tag has two rows in the table.
constexpr Occasion Committed(Tag formation, bool succeeded) {
  return On<TriggerRegisterEvFormationCommitOverEvent>(formation, succeeded);
}
// The kind comes from the host's update and need not match the command that started the training.
constexpr Occasion Trained(TrainKind kind) {
  return On<TriggerRegisterEvCapsuleFacutlyTrainUpdateEvent>(kind);
}

// Four training commands share TrainCard, because the sender puts the train type in a param. Work
// and general work commits share their success report but not their failure report. Two rows
// listen to CARD_ATTACK_STORY_LEVEL, and two commands with different ids may likewise lead to the
// same handler, so look for all rows of a function before changing it.
constexpr Registration kRegistrations[] = {
    {34, 34, Command(CARD_SET_FORMATION), CommitFormation},
    {33, 33, On<TriggerRegisterEvWholeFormationUpdateEvent>(), ReopenCommitGuard},
    {1, 1, On<TriggerRegisterEvFormationUpdateEvent>(), dormant::ReportChangedSlot},
    {2, 2, Command(CARD_BEGIN_FORMATION), dormant::BeginEditing},
    {3, 3, Command(CARD_SUBMIT_FORMATION), dormant::SubmitEditedFormation},
    {4, 4, Command(CARD_CLEAR_FORMATION), ClearFormation},
    {5, 5, Command(CARD_ADD_FORMATION_CARD),
     Call<AddFormationCard, param::Position_Int, param::Card_ID>},
    {6, 6, Command(CARD_SET_CURRENT_LEVEL), ChooseLevel},
    {7, 7, On<TriggerRegisterEvEnemyFormationUpdateEvent>(), ReportEnemyFormation},
    {25, 25, Command(CARD_REMOVE_FROM_FORMATION), RemoveFromEditedFormation},
    {8, 8, Command(CARD_ATTACK_CURRENT_LEVEL), AttackChosenLevel},
    {30, 30, On<TriggerRegisterEvChapterLevelChallengeFailEvent>(), ReportFailedAttack},
    {35, 35, Committed(kWorkFormationTag, true), ReportWorkCommit},
    {38, 38, Committed(kWorkFormationTag, false), ReportFailedWorkCommit},
    {36, 36, Committed(kGeneralWorkTag, true), ReportWorkCommit},
    {39, 39, Committed(kGeneralWorkTag, false), ReportFailedFurtherWorkCommit},
    {40, 40, Committed(kAttackFormationTag, true), ReportAttackCommit},
    {42, 42, Committed(kAttackFormationTag, false),
     Tell<UI_FORMATION_COMMIT_ANSWERED, UI_FORMATION_COMMIT_FINISHED>},
    {9, 9, Command(CARD_TRAIN_FACULTY), ImproveCard},
    {10, 10, Trained(kTalentLevelUp), ReportTalentLevelUp},
    {11, 11, Trained(kSkillLevelUp), ReportSkillLevelUp},
    {12, 12, Trained(kPromotion), ReportPromotion},
    {14, 14, Command(CARD_ABSORB_CARDS), AbsorbCards},
    {13, 13, On<TriggerRegisterEvManualAbsorbeCapsuleSucceedEvent>(), ReportAbsorption},
    {15, 15, On<TriggerRegisterEvAutolAbsorbeCapsuleSucceedEvent>(), DoNothing},
    {16, 16, On<TriggerRegisterEvGetNewCardEvent>(), DoNothing},
    {17, 17, Command(CARD_PROCESS_ABSORBED_CARD), SettleAbsorbedCard},
    {18, 18, Command(CARD_BEGIN_ABSORB), Call<BeginAbsorbeCapsule, param::Card_ID>},
    {19, 19, Command(CARD_END_ABSORB), EndAbsorbeCapsule},
    {20, 20, On<TriggerRegisterEvMultipleAbsorbeCapsuleSucceedEvent>(), DoNothing},
    {21, 21, Command(CARD_REROLL_TALENTS), RerollTalents},
    {23, 23, Command(CARD_LEVEL_UP_TALENT), LevelUpTalent},
    {22, 22, Trained(kOtherTraining), ReportOtherTraining},
    {24, 24, Command(CARD_RAISE_PERFECTION), RaisePerfection},
    {27, 27, Command(CARD_SUBMIT_TACTICS), SubmitChosenTactics},
    {28, 28, Command(CARD_TRAIN), TrainCard},
    {32, 32, Command(CARD_TRAIN_SPECIAL_SKILL), TrainCard},
    {31, 31, Command(CARD_TRAIN_REINFORCE), TrainCard},
    {29, 29, Command(CARD_TRAIN_AMMUNITION), TrainCard},
    {26, 26, Command(CARD_ATTACK_DEMO_LEVEL), AttackDemoLevel},
    {41, 41, Command(CARD_ATTACK_STORY_LEVEL), dormant::AttackRandomStoryLevel},
    {43, 43, Command(CARD_ATTACK_STORY_LEVEL), AttackStoryLevel},
};
// Row 41 answers the same command as row 43. With both on, one command would start a random story
// level as well as the one in JUBEN_PASS_ID, and the random pick would overwrite that key. Rows 1
// to 4 belong to slot-by-slot editing, though adding a card (5) and removing one (25) are not
// listed here.
constexpr int kTriggersOff[] = {41, 1, 2, 3, 4};

}  // namespace

extern const Module kModule{
    .name = "card",
    .identity = "707e2195-4a47-44e7-a0de-2feb2802f56e",
    .edition = Edition::kRelay,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
};

}  // namespace sortie::card
