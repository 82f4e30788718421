// The kinds of host event, each named as in its registrar.
#pragma once

// clang-format off
#define SORTIE_EVENT_KINDS(KIND) \
  KIND(ActiveSerialResult) \
  KIND(AutolAbsorbeCapsuleSucceed) \
  KIND(BuildingStatusUpdate) \
  KIND(CampaignUpdate) \
  KIND(CancelCreateBuilding) \
  KIND(CapsuleFacutlyTrainUpdate) \
  KIND(CardCustomEventId) \
  KIND(ChapterLevelChallengeFail) \
  KIND(CityCustomEventId) \
  KIND(CompetitionActionBegin) \
  KIND(CompetitionActionEnd) \
  KIND(CompetitionEffectCustomMessage) \
  KIND(CompetitionEffectPlaying) \
  KIND(CompetitionOver) \
  KIND(CompetitionStart) \
  KIND(CompetitionTurnBegin) \
  KIND(ConvertForFundOverWithTag) \
  KIND(ConvertForToneOverWithTag) \
  KIND(CraftUpdate) \
  KIND(CreateAccountSuccess) \
  KIND(CreatePlayer) \
  KIND(CurSelectBuildingFundUpdate) \
  KIND(DataPackageProgressOnPhase) \
  KIND(DiscardScrambleTarget) \
  KIND(DownloadStorageProgressOnPhase) \
  KIND(EnemyFormationUpdate) \
  KIND(EngineTimer) \
  KIND(ErrorHint) \
  KIND(FailedChallengeForBattle) \
  KIND(FailedCreatePlayer) \
  KIND(FailedLogin) \
  KIND(FormationCommitOver) \
  KIND(FormationUpdate) \
  KIND(FundNotEnough) \
  KIND(FundUpdate) \
  KIND(FundUpdateWithTag) \
  KIND(GatheredBuildings) \
  KIND(GetNewCard) \
  KIND(GlobelParamInit) \
  KIND(HintCustomEventId) \
  KIND(InitiativeProcessCompetitionModel) \
  KIND(LoadAccountRegOver) \
  KIND(LoadFundRanking) \
  KIND(LoadPlayerCapsule) \
  KIND(LoadPlayerSocialBrief) \
  KIND(LoadReplayResult) \
  KIND(LoadScrambleRecord) \
  KIND(LoadingEnd) \
  KIND(LoginCustomEventId) \
  KIND(LoginFailScrambleContendLocked) \
  KIND(LoginSignValidateResult) \
  KIND(LoudBrd) \
  KIND(LoudQueueFlash) \
  KIND(MailUpdate) \
  KIND(ManualAbsorbeCapsuleSucceed) \
  KIND(MatchScrambleTargetFailed) \
  KIND(MatchScrambleTargetSucceed) \
  KIND(MovesBuildings) \
  KIND(MultipleAbsorbeCapsuleSucceed) \
  KIND(OnRunInvokeModule) \
  KIND(OnSDKUIMessage) \
  KIND(PatchProgressOnPhase) \
  KIND(PatchUpdateStart) \
  KIND(PrepareBattleEnd) \
  KIND(ProcessCompetitionAction) \
  KIND(ProduceLineCompleted) \
  KIND(ProduceLineLaunchResult) \
  KIND(ProduceLineNotEnough) \
  KIND(ProduceLineStatusChanged) \
  KIND(RequiredIAPInfo) \
  KIND(ReturnLogin) \
  KIND(RoleCompetitionAttrAdd) \
  KIND(RoleCompetitionMove) \
  KIND(RolePropertryUpdate) \
  KIND(ScrambleChallengeCustomEventId) \
  KIND(ScrambleChallengeEnemyFormationUpdate) \
  KIND(ScramblePhaseTargetStatusUpdate) \
  KIND(SelectBuildings) \
  KIND(SelectedBuildingBeginLvup) \
  KIND(SelectedBuildingLvupEnd) \
  KIND(SelectedBuildingProduceRuleUpdate) \
  KIND(ServerConnect) \
  KIND(ServiceOffline) \
  KIND(SocialCustomEventId) \
  KIND(StartPrepareBattle) \
  KIND(SucceedEnterGame) \
  KIND(SucceedLoadData) \
  KIND(SystemAttention) \
  KIND(SystemBrd) \
  KIND(SystemInform) \
  KIND(SystemInitialPrepared) \
  KIND(TemplateProcessCompetitionAction) \
  KIND(TimerMatureByEventId) \
  KIND(UICustomMessage) \
  KIND(UIObjectMouseEvent) \
  KIND(WholeFormationUpdate)
// clang-format on

namespace sortie::headless {

// The values follow the order of the list: ActiveSerialResult is 1, AutolAbsorbeCapsuleSucceed is
// 2, BuildingStatusUpdate is 3. Selector compares its kind first, so this order also decides how
// maps keyed by selector are sorted. A name inserted in the middle shifts the values after it, and
// a number stored elsewhere would then mean another kind.
enum class EventKind {
  // Zero, and the kind of a default Selector, so an event that was given no selector matches none
  // of the listed kinds. It stays out of the list and so gets no entry in the name table; Describe
  // answers "no event" for it.
  kNone,
// The comma belongs to the macro because the list separates its entries with spaces alone.
// FundUpdate becomes kFundUpdate.
#define SORTIE_ENUMERATOR(name) k##name,
  // The list applies whichever macro it is handed. The name table is built by handing it another
  // one, so an enumerator and its printed name share one spelling and a new kind is added in one
  // place.
  SORTIE_EVENT_KINDS(SORTIE_ENUMERATOR)
#undef SORTIE_ENUMERATOR
};

}  // namespace sortie::headless
