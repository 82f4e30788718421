// Commands on formations, chapter attacks and cards. They are answered like the city's commands.
#pragma once

#include "host/cards.h"
#include "host/formations.h"

namespace sortie::host {

// Answers with FormationCommitOver and, whatever the outcome, WholeFormationUpdate.
void SetFormation(FormationType type, Id index, const std::vector<CapsuleDeployPair>& slots);
// Editing a formation slot by slot. Each changed slot raises FormationUpdate.
void BeginFormation(FormationType type, Id index);
void AddFormationCard(Id position, Card card);
void ClearFormation();
void SubmitCurFormation(const IdList& types);
void ForceRemoveCapsuleFromFormationList(Card card, const IdList& types);
void SubmitTactics(FormationType type, Id step, const IdList& tactics);
// The slot of the FormationUpdate being handled, and its new or its old card; -1 for none.
Id GetFormationUpdatePos();
Card GetFormationUpdateCard(bool new_card);

// Answers with EnemyFormationUpdate.
void SetCurChapterLevel(Level level);
// An attack leads to StartPrepareBattle and PrepareBattleEnd, or to ChapterLevelChallengeFail.
void AttackCurChapterLevel();
void AttackChapterLevelWithDecsion(Level level, const IdList& decisions);

// Both answer with CapsuleFacutlyTrainUpdate; a refused training answers nothing.
enum TrainKind : Id { kPromotion = 0, kTalentLevelUp = 1, kSkillLevelUp = 2, kOtherTraining = 3 };
void ProcessTrainCapsuleFacutlyType(Card card, TrainKind kind);
void ProcessCapsuleTrain(Card card, Train train, const IdList& faculty_categories);
// The card and the train type of the training being reported.
Card GetCapsuleFacutlyTrainUpdateCard();
Train GetCurrentCapsuleTrain();

void BeginAbsorbeCapsule(Card absorbing);
// Answers with ManualAbsorbeCapsuleSucceed.
void AbsorbeCapsule(Card eaten, Card absorbing);
void EndAbsorbeCapsule();
// Settles a card that a battle absorbed.
void ProcessAbsorbedCapsule(const AbsorbedCapsule& absorbed);

}  // namespace sortie::host
