/*
 * Declares the card relay's handlers, which module.cpp binds to commands and host events. They
 * take no arguments and return nothing, as the table's rows require; their inputs come from
 * message params, global keys and queries to the host.
 */
#pragma once

namespace sortie::card {

// Formations.
void CommitFormation();
void ReopenCommitGuard();
void RemoveFromEditedFormation();
void SubmitChosenTactics();
void ReportWorkCommit();
void ReportFailedWorkCommit();
void ReportFailedFurtherWorkCommit();
void ReportAttackCommit();
void ReportEnemyFormation();

// Chapter attacks.
void ChooseLevel();
void AttackChosenLevel();
void AttackDemoLevel();
void AttackStoryLevel();
void ReportFailedAttack();

// Training.
void ImproveCard();
void RerollTalents();
void LevelUpTalent();
void RaisePerfection();
void TrainCard();
void ReportPromotion();
void ReportTalentLevelUp();
void ReportSkillLevelUp();
void ReportOtherTraining();

// Absorption.
void AbsorbCards();
void SettleAbsorbedCard();
void ReportAbsorption();

namespace dormant {
// The rows of these four are listed in kTriggersOff.
void BeginEditing();
void SubmitEditedFormation();
void ReportChangedSlot();
void AttackRandomStoryLevel();
}  // namespace dormant

}  // namespace sortie::card
