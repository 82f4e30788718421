/*
 * Defines the functions through which a trigger subscribes to one kind of event. Each one packs an
 * event kind, with the values that narrow it, into a selector and hands that to the Dispatcher
 * together with the names of the trigger and the event. Three macros generate the regular
 * functions, one for each number and type of narrowing values, and the three that do not fit a
 * macro are written out at the end. Nothing is kept here, so the registrations live in the
 * Dispatcher service.
 */
#include "headless/dispatcher.h"
#include "headless/host.h"
#include "host/events.h"

namespace sortie::host {

using namespace headless;

// For kinds that need no narrowing. The argument is pasted into both names:
// REGISTRAR(FundNotEnough) defines TriggerRegisterEvFundNotEnoughEvent, which registers
// EventKind::kFundNotEnough with no values.
#define REGISTRAR(Kind)                                                   \
  void TriggerRegisterEv##Kind##Event(Text trigger, Text event) {         \
    Service<Dispatcher>().Register(trigger, event, {EventKind::k##Kind}); \
  }

// For kinds narrowed by one value, whose type becomes the type of the third parameter.
// REGISTRAR_BY(FundUpdate, Fund) gives a function that takes a Fund and registers {kFundUpdate,
// {selector}}.
#define REGISTRAR_BY(Kind, Type)                                                      \
  void TriggerRegisterEv##Kind##Event(Text trigger, Text event, Type selector) {      \
    Service<Dispatcher>().Register(trigger, event, {EventKind::k##Kind, {selector}}); \
  }

// For kinds narrowed by two values, which go into the selector in this order: the tag, then the
// flag. Whatever builds a selector to compare with these has to use the same order.
#define REGISTRAR_BY_TAG_AND_RESULT(Kind)                                                   \
  void TriggerRegisterEv##Kind##Event(Text trigger, Text event, Tag tag, bool succeeded) {  \
    Service<Dispatcher>().Register(trigger, event, {EventKind::k##Kind, {tag, succeeded}}); \
  }

// The spelling of each row is the spelling of both the function and the enumerator. Changing a
// letter here renames a function that others call and needs the same change in EventKind, or the
// row no longer compiles.
REGISTRAR_BY(CompetitionEffectCustomMessage, FxMessageId)
REGISTRAR_BY(CompetitionEffectPlaying, EffectId)
REGISTRAR_BY(InitiativeProcessCompetitionModel, Id)
REGISTRAR_BY(ProcessCompetitionAction, Id)
REGISTRAR_BY(UICustomMessage, UiMessageId)
REGISTRAR_BY(TimerMatureByEventId, Id)
REGISTRAR_BY(CityCustomEventId, CityEventId)
REGISTRAR_BY(CardCustomEventId, CardEventId)
REGISTRAR_BY(ScrambleChallengeCustomEventId, ScrambleEventId)
REGISTRAR_BY(LoginCustomEventId, LoginEventId)
REGISTRAR_BY(HintCustomEventId, HintEventId)
REGISTRAR_BY(SocialCustomEventId, Id)
REGISTRAR_BY(FundUpdate, Fund)
REGISTRAR_BY(FundUpdateWithTag, Tag)
REGISTRAR_BY(CraftUpdate, Craft)
REGISTRAR_BY(RolePropertryUpdate, Id)
REGISTRAR_BY(MailUpdate, Id)
REGISTRAR_BY(SelectBuildings, bool)
REGISTRAR_BY(CapsuleFacutlyTrainUpdate, Id)
REGISTRAR_BY(LoadPlayerSocialBrief, Id)
REGISTRAR_BY(LoadReplayResult, bool)
REGISTRAR_BY(ActiveSerialResult, bool)
REGISTRAR_BY(LoadAccountRegOver, bool)
REGISTRAR_BY(LoginSignValidateResult, bool)
REGISTRAR_BY(CreateAccountSuccess, bool)
REGISTRAR_BY(DataPackageProgressOnPhase, Id)
REGISTRAR_BY(PatchProgressOnPhase, Id)
REGISTRAR_BY(DownloadStorageProgressOnPhase, Id)
REGISTRAR_BY(ErrorHint, Id)
REGISTRAR_BY(LoudBrd, Id)
REGISTRAR_BY(LoudQueueFlash, Id)
REGISTRAR_BY(LoadingEnd, Id)
REGISTRAR_BY_TAG_AND_RESULT(FormationCommitOver)
REGISTRAR_BY_TAG_AND_RESULT(ProduceLineLaunchResult)
REGISTRAR_BY_TAG_AND_RESULT(ConvertForFundOverWithTag)
REGISTRAR_BY_TAG_AND_RESULT(ConvertForToneOverWithTag)
REGISTRAR(GlobelParamInit)
REGISTRAR(CompetitionStart)
REGISTRAR(CompetitionTurnBegin)
REGISTRAR(CompetitionActionBegin)
REGISTRAR(CompetitionActionEnd)
REGISTRAR(CompetitionOver)
REGISTRAR(RoleCompetitionAttrAdd)
REGISTRAR(RoleCompetitionMove)
REGISTRAR(BuildingStatusUpdate)
REGISTRAR(CampaignUpdate)
REGISTRAR(CancelCreateBuilding)
REGISTRAR(CurSelectBuildingFundUpdate)
REGISTRAR(FundNotEnough)
REGISTRAR(GatheredBuildings)
REGISTRAR(MovesBuildings)
REGISTRAR(ProduceLineCompleted)
REGISTRAR(ProduceLineNotEnough)
REGISTRAR(ProduceLineStatusChanged)
REGISTRAR(SelectedBuildingBeginLvup)
REGISTRAR(SelectedBuildingLvupEnd)
REGISTRAR(SelectedBuildingProduceRuleUpdate)
REGISTRAR(AutolAbsorbeCapsuleSucceed)
REGISTRAR(ChapterLevelChallengeFail)
REGISTRAR(EnemyFormationUpdate)
REGISTRAR(FormationUpdate)
REGISTRAR(GetNewCard)
REGISTRAR(ManualAbsorbeCapsuleSucceed)
REGISTRAR(MultipleAbsorbeCapsuleSucceed)
REGISTRAR(WholeFormationUpdate)
REGISTRAR(DiscardScrambleTarget)
REGISTRAR(FailedChallengeForBattle)
REGISTRAR(LoadFundRanking)
REGISTRAR(LoadPlayerCapsule)
REGISTRAR(LoadScrambleRecord)
REGISTRAR(MatchScrambleTargetFailed)
REGISTRAR(MatchScrambleTargetSucceed)
REGISTRAR(PrepareBattleEnd)
REGISTRAR(ScrambleChallengeEnemyFormationUpdate)
REGISTRAR(ScramblePhaseTargetStatusUpdate)
REGISTRAR(StartPrepareBattle)
REGISTRAR(FailedCreatePlayer)
REGISTRAR(FailedLogin)
REGISTRAR(LoginFailScrambleContendLocked)
REGISTRAR(PatchUpdateStart)
REGISTRAR(ReturnLogin)
REGISTRAR(ServerConnect)
REGISTRAR(ServiceOffline)
REGISTRAR(SucceedEnterGame)
REGISTRAR(SucceedLoadData)
REGISTRAR(CreatePlayer)
REGISTRAR(SystemAttention)
REGISTRAR(SystemBrd)
REGISTRAR(SystemInform)
REGISTRAR(SystemInitialPrepared)

void TriggerRegisterUIObjectMouseEventEvent(Text trigger, Text event, MouseEventId id) {
  // Written out because the macros put "Ev" before the kind, and this name does not have it.
  Service<Dispatcher>().Register(trigger, event, {EventKind::kUIObjectMouseEvent, {id}});
}

void TriggerRegisterOnRunInvokeModuleEvent(Text trigger, Text event, InvokeId id) {
  // This name has no "Ev" either, so REGISTRAR_BY cannot produce it.
  Service<Dispatcher>().Register(trigger, event, {EventKind::kOnRunInvokeModule, {id}});
}

void TriggerRegisterEvTemplateProcessCompetitionActionEvent(Text trigger, Text event, Id model,
                                                            Id entry_type, Id stage) {
  // The name would suit the macros, but none of them takes three values. They are stored in the
  // order of the parameters: model, entry type, stage.
  Service<Dispatcher>().Register(
      trigger, event, {EventKind::kTemplateProcessCompetitionAction, {model, entry_type, stage}});
}

}  // namespace sortie::host
