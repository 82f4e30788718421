// The trigger runtime. Trigger and event names are private to the module that is being started.
#pragma once

#include "host/types.h"

namespace sortie::host {

// Switch a trigger on all its registrations, or one registration. Both start switched on.
void KivoSetTriggerOnOff(Text trigger, bool on);
// Works on a single registration, named by the event text given when it was registered. A trigger
// with two registrations still runs on the other one when this turns one off; KivoSetTriggerOnOff
// silences both at once.
void KivoSetEventOnOff(Text event, bool on);
// The chain of triggers that led to the running one, for log lines.
TextList getCurrentTriggerStack();
// Makes the functions of another module file the caller's.
void ExecuteModuleFile(Text name);

// Each registrar makes the trigger run on the occurrences that its further arguments select. A
// trigger runs once an occurrence, however many of its registrations match.
void TriggerRegisterEvCompetitionEffectCustomMessageEvent(Text trigger, Text event, FxMessageId id);
void TriggerRegisterEvCompetitionEffectPlayingEvent(Text trigger, Text event, EffectId id);
void TriggerRegisterEvInitiativeProcessCompetitionModelEvent(Text trigger, Text event,
                                                             Id implementation);
void TriggerRegisterEvProcessCompetitionActionEvent(Text trigger, Text event, Id entry_type);
void TriggerRegisterEvUICustomMessageEvent(Text trigger, Text event, UiMessageId id);
void TriggerRegisterUIObjectMouseEventEvent(Text trigger, Text event, MouseEventId id);
void TriggerRegisterEvTimerMatureByEventIdEvent(Text trigger, Text event, Id id);
void TriggerRegisterOnRunInvokeModuleEvent(Text trigger, Text event, InvokeId id);
void TriggerRegisterEvCityCustomEventIdEvent(Text trigger, Text event, CityEventId id);
void TriggerRegisterEvCardCustomEventIdEvent(Text trigger, Text event, CardEventId id);
void TriggerRegisterEvScrambleChallengeCustomEventIdEvent(Text trigger, Text event,
                                                          ScrambleEventId id);
void TriggerRegisterEvLoginCustomEventIdEvent(Text trigger, Text event, LoginEventId id);
void TriggerRegisterEvHintCustomEventIdEvent(Text trigger, Text event, HintEventId id);
void TriggerRegisterEvSocialCustomEventIdEvent(Text trigger, Text event, Id id);
void TriggerRegisterEvFundUpdateEvent(Text trigger, Text event, Fund fund);
// Selects by tag instead of by one fund. If a trigger is registered for two tags and one
// occurrence matches both, it still runs once, so its handler must not count runs per tag.
void TriggerRegisterEvFundUpdateWithTagEvent(Text trigger, Text event, Tag tag);
// Pass kCommanderCraft (1) to follow the craft whose level is the commander's.
void TriggerRegisterEvCraftUpdateEvent(Text trigger, Text event, Craft craft);
void TriggerRegisterEvRolePropertryUpdateEvent(Text trigger, Text event, Id property);
void TriggerRegisterEvMailUpdateEvent(Text trigger, Text event, Id kind);
void TriggerRegisterEvSelectBuildingsEvent(Text trigger, Text event, bool selected);
// The kind takes TrainKind values, 0 to 3. A refused training raises nothing, so a screen that
// locks itself until this event arrives needs another way out. The handler reads the card from
// GetCapsuleFacutlyTrainUpdateCard.
void TriggerRegisterEvCapsuleFacutlyTrainUpdateEvent(Text trigger, Text event, Id kind);
// The kind is the number that was handed to LoadPlayerSocialBriefList. Callers that share a number
// also receive each other's answers, so each requester needs its own.
void TriggerRegisterEvLoadPlayerSocialBriefEvent(Text trigger, Text event, Id kind);
// The flag picks one outcome. A trigger that must run on success and on failure needs two
// registrations, one with true and one with false.
void TriggerRegisterEvLoadReplayResultEvent(Text trigger, Text event, bool succeeded);
void TriggerRegisterEvActiveSerialResultEvent(Text trigger, Text event, bool succeeded);
void TriggerRegisterEvLoadAccountRegOverEvent(Text trigger, Text event, bool succeeded);
void TriggerRegisterEvLoginSignValidateResultEvent(Text trigger, Text event, bool succeeded);
// Despite the name, passing false selects the failures.
void TriggerRegisterEvCreateAccountSuccessEvent(Text trigger, Text event, bool succeeded);
// Takes PackPhase values. kPackFetched (9) comes with or without an error, so its handler has to
// compare kErrorNumber with "0" before it treats the pack as installed.
void TriggerRegisterEvDataPackageProgressOnPhaseEvent(Text trigger, Text event, Id phase);
void TriggerRegisterEvPatchProgressOnPhaseEvent(Text trigger, Text event, Id phase);
// Takes DownloadPhase values, which are numbered differently from PackPhase: 4 is kDownloadRunning
// here but kPackManifestFetched there. The parameter is a plain Id, so the compiler accepts a
// constant from the wrong enum.
void TriggerRegisterEvDownloadStorageProgressOnPhaseEvent(Text trigger, Text event, Id phase);
void TriggerRegisterEvErrorHintEvent(Text trigger, Text event, Id kind);
void TriggerRegisterEvLoudBrdEvent(Text trigger, Text event, Id type);
void TriggerRegisterEvLoudQueueFlashEvent(Text trigger, Text event, Id type);
void TriggerRegisterEvLoadingEndEvent(Text trigger, Text event, Id target);
// All three selectors are plain Ids, so swapped arguments still compile and merely select other
// occurrences. Keep the order model, entry type, stage.
void TriggerRegisterEvTemplateProcessCompetitionActionEvent(Text trigger, Text event, Id model,
                                                            Id entry_type, Id stage);
// The answer to SetFormation comes only after the calling handler has returned, so state which
// that handler sets after the call is already in place when this trigger runs.
void TriggerRegisterEvFormationCommitOverEvent(Text trigger, Text event, Tag tag, bool succeeded);
// Not raised when the rule finds no free product line; ProduceLineNotEnough comes instead. Code
// that waits for a launch to settle therefore needs both values of the flag and that event too.
void TriggerRegisterEvProduceLineLaunchResultEvent(Text trigger, Text event, Tag tag,
                                                   bool succeeded);
// Answers GatherFundByConvert. The handler learns the fund converted into from getCurFundType.
void TriggerRegisterEvConvertForFundOverWithTagEvent(Text trigger, Text event, Tag tag,
                                                     bool succeeded);
// Answers ConvertToneNeedFund; GetCurNewCard then gives the card whose tone was bought.
void TriggerRegisterEvConvertForToneOverWithTagEvent(Text trigger, Text event, Tag tag,
                                                     bool succeeded);

// These select every occurrence.
void TriggerRegisterEvGlobelParamInitEvent(Text trigger, Text event);
void TriggerRegisterEvCompetitionStartEvent(Text trigger, Text event);
void TriggerRegisterEvCompetitionTurnBeginEvent(Text trigger, Text event);
void TriggerRegisterEvCompetitionActionBeginEvent(Text trigger, Text event);
void TriggerRegisterEvCompetitionActionEndEvent(Text trigger, Text event);
void TriggerRegisterEvCompetitionOverEvent(Text trigger, Text event);
void TriggerRegisterEvRoleCompetitionAttrAddEvent(Text trigger, Text event);
void TriggerRegisterEvRoleCompetitionMoveEvent(Text trigger, Text event);
void TriggerRegisterEvBuildingStatusUpdateEvent(Text trigger, Text event);
void TriggerRegisterEvCampaignUpdateEvent(Text trigger, Text event);
void TriggerRegisterEvCancelCreateBuildingEvent(Text trigger, Text event);
void TriggerRegisterEvCurSelectBuildingFundUpdateEvent(Text trigger, Text event);
void TriggerRegisterEvFundNotEnoughEvent(Text trigger, Text event);
void TriggerRegisterEvGatheredBuildingsEvent(Text trigger, Text event);
void TriggerRegisterEvMovesBuildingsEvent(Text trigger, Text event);
void TriggerRegisterEvProduceLineCompletedEvent(Text trigger, Text event);
// While this is handled, GetCurProduceLineNotEnoughProduceLine gives the rule that could not
// start, and GetCurProduceLineNotEnoughWantFinishProduceLine the building whose upgrade must end
// first.
void TriggerRegisterEvProduceLineNotEnoughEvent(Text trigger, Text event);
void TriggerRegisterEvProduceLineStatusChangedEvent(Text trigger, Text event);
void TriggerRegisterEvSelectedBuildingBeginLvupEvent(Text trigger, Text event);
void TriggerRegisterEvSelectedBuildingLvupEndEvent(Text trigger, Text event);
void TriggerRegisterEvSelectedBuildingProduceRuleUpdateEvent(Text trigger, Text event);
void TriggerRegisterEvAutolAbsorbeCapsuleSucceedEvent(Text trigger, Text event);
// An attack that ends here does not reach PrepareBattleEnd, so whatever was locked when the attack
// was sent has to be released here as well.
void TriggerRegisterEvChapterLevelChallengeFailEvent(Text trigger, Text event);
void TriggerRegisterEvEnemyFormationUpdateEvent(Text trigger, Text event);
// Raised once for each changed slot: an edit that changes three slots runs the trigger three
// times. GetFormationUpdatePos and GetFormationUpdateCard describe just the current one, with -1
// for none.
void TriggerRegisterEvFormationUpdateEvent(Text trigger, Text event);
void TriggerRegisterEvGetNewCardEvent(Text trigger, Text event);
void TriggerRegisterEvManualAbsorbeCapsuleSucceedEvent(Text trigger, Text event);
void TriggerRegisterEvMultipleAbsorbeCapsuleSucceedEvent(Text trigger, Text event);
// Also follows a SetFormation that failed, so its arrival is no proof that the line-up was
// accepted; FormationCommitOver carries the outcome.
void TriggerRegisterEvWholeFormationUpdateEvent(Text trigger, Text event);
void TriggerRegisterEvDiscardScrambleTargetEvent(Text trigger, Text event);
void TriggerRegisterEvFailedChallengeForBattleEvent(Text trigger, Text event);
void TriggerRegisterEvLoadFundRankingEvent(Text trigger, Text event);
void TriggerRegisterEvLoadPlayerCapsuleEvent(Text trigger, Text event);
void TriggerRegisterEvLoadScrambleRecordEvent(Text trigger, Text event);
// The two outcomes of MatchScrambleTarget are separate events rather than a flag, so a waiting
// screen registers for this one and for the success below.
void TriggerRegisterEvMatchScrambleTargetFailedEvent(Text trigger, Text event);
void TriggerRegisterEvMatchScrambleTargetSucceedEvent(Text trigger, Text event);
void TriggerRegisterEvPrepareBattleEndEvent(Text trigger, Text event);
void TriggerRegisterEvScrambleChallengeEnemyFormationUpdateEvent(Text trigger, Text event);
void TriggerRegisterEvScramblePhaseTargetStatusUpdateEvent(Text trigger, Text event);
// Chapter attacks and ranked challenges both lead here, and no argument tells them apart. A
// handler meant for one of them must know from its own state which battle was started.
void TriggerRegisterEvStartPrepareBattleEvent(Text trigger, Text event);
void TriggerRegisterEvFailedCreatePlayerEvent(Text trigger, Text event);
void TriggerRegisterEvFailedLoginEvent(Text trigger, Text event);
void TriggerRegisterEvLoginFailScrambleContendLockedEvent(Text trigger, Text event);
void TriggerRegisterEvPatchUpdateStartEvent(Text trigger, Text event);
void TriggerRegisterEvReturnLoginEvent(Text trigger, Text event);
void TriggerRegisterEvServerConnectEvent(Text trigger, Text event);
void TriggerRegisterEvServiceOfflineEvent(Text trigger, Text event);
void TriggerRegisterEvSucceedEnterGameEvent(Text trigger, Text event);
void TriggerRegisterEvSucceedLoadDataEvent(Text trigger, Text event);
// Has no outcome flag, unlike the account registrar above; failures are registered through
// TriggerRegisterEvFailedCreatePlayerEvent.
void TriggerRegisterEvCreatePlayerEvent(Text trigger, Text event);
void TriggerRegisterEvSystemAttentionEvent(Text trigger, Text event);
void TriggerRegisterEvSystemBrdEvent(Text trigger, Text event);
void TriggerRegisterEvSystemInformEvent(Text trigger, Text event);
void TriggerRegisterEvSystemInitialPreparedEvent(Text trigger, Text event);

}  // namespace sortie::host
