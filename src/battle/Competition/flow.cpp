/*
 * Frames the record with the start and end of battle, turn and action. At each of these points it
 * resets the globals that other handlers gather results in, announces the moment to the effects
 * and, where the show needs time, delays the next entry of the record. In a skipped battle the
 * announcements and delays fall away, and only the UI is told that the battle is over.
 */
#include "base/text.h"
#include "battle/Competition/handlers.h"
#include "battle/Competition/scouting.h"
#include "battle/playback.h"
#include "host/texts.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"

namespace sortie::competition {
namespace {

constexpr Millis kFirstEntryWait = 300;

void LogAction(Text moment) {
  const Progress entry = GetCompetitionCurrentProgress();
  CommonLog(Concat(moment, ": turn ", GetCompetitionTurn(), ", unit ", GetCurEventPromoter()));
  CommonLog(Concat("acting ", GetCompetitionProgressUnit(entry, kActing), ", acted upon ",
                   GetCompetitionProgressUnit(entry, kActedUpon)));
}

}  // namespace

// Gives the globals a first value, with the type that later Set and Append calls expect: lists
// start as empty lists and unit ids as kNoUnit.
void InitRecordGlobals() {
  global::CURRENT_SKILLID.Init(0);
  global::OBSERVE_ROLE_ARRAY.Init(BoxList{});
  global::OBSERVE_ROLEDAMAGE_ARRAY.Init(BoxList{});
  global::OBSERVE_ATTRI_LIMIT.Init(0);
  global::OBSERVE_CURRENT_ROLE.Init(kNoUnit);
  global::OBSERVE_TARGET_LIST.Init(EmptyObservationSlots());
  global::RESIST_FOOTMAN_ROLE.Init(BoxList{});
  global::RESIST_FOOTMAN_NUM.Init(BoxList{});
  global::MAIN_ROLE_HPRATE.Init(0);
  global::CURRENT_STATUS_ID.Init(0);
  global::CURRENT_DAMAGEROLE.Init(kNoUnit);
  global::CURRENT_DAMAGEROLENUM.Init(0);
}

void StartBattle() {
  // Set before the skip test, so it holds for skipped battles as well.
  global::DISCONNECT_LOCATION.Set("IN_BATTLE");
  if (BattleIsSkipped()) return SendMessageToUI(UI_BATTLE_OVER);

  global::CURRENT_FIELD.Set(CompetitionFieldType());
  SetCompetitionAccelerate(global::BATTLE_SPEED.Number());
  // Holds the record back so that the opening can begin before the first entry is handled.
  delayProcessNextCompetitionProto(kFirstEntryWait);
  ResetScouting();
  global::CURRENT_STATUS_ID.Set(0);
  SendMessageToCompetitionEffect(FX_BATTLE_START);
}

void BeginTurn() {
  if (BattleIsSkipped()) return;
  const Id turn = GetCompetitionTurn();
  const bool opens_seasonal_stage = turn == 5 || turn == 7 || turn == 8;
  // The count runs on between these turns: 5 and 6 share one, 7 has its own, and 8 shares one with
  // the turns after it.
  if (opens_seasonal_stage) global::CHRISMAS_ATTACK_CURRENT_COUNT.Set(0);

  const Id events = GetCompetitionScaleAffairCount(turn);
  CommonLog(Concat("turn begins: ", turn));
  CommonLog(Concat("events in the turn: ", events));
  // Merging does not depend on the events; only the announcement below is left out for an empty
  // turn.
  if (turn == kScoutingMergeTurn) MergeScouting();
  if (events > 0) SendMessageToCompetitionEffect(FX_ROUND_BEGIN, {turn});
}

void BeginAction() {
  // These resets also run in a skipped battle. The hit scan starts from CURRENT_DAMAGEROLE, so a
  // value left standing would make the last action's victim the main target of this one.
  global::AOE_HIT_RESULT.Set("");
  global::CURRENT_SKILLID.Set(0);
  global::CURRENT_DAMAGEROLE.Set(kNoUnit);
  global::CURRENT_DAMAGEROLENUM.Set(0);
  if (BattleIsSkipped()) return;

  LogAction("action begins");
  const Unit unit = GetCurEventPromoter();
  // One flag for each unit, such as ACTION_REPEAT_12 for unit 12.
  SetGlobelParam(Concat("ACTION_REPEAT_", unit), false);
  param::target_role.Set(unit);
  SendMessageToCompetitionEffect(FX_ACTION_BEGIN);
}

void WaitForStep() {
  if (!BattleIsSkipped()) delayProcessNextCompetitionProto(battle::StepDuration());
}

void EndAction() {
  if (BattleIsSkipped()) return;
  // CountResistedFootmen appends to these lists, so they are emptied here before another action
  // can add to them.
  global::RESIST_FOOTMAN_ROLE.Set(BoxList{});
  global::RESIST_FOOTMAN_NUM.Set(BoxList{});
  param::target_role.Set(GetCurEventPromoter());
  LogAction("action ends");
  SendMessageToCompetitionEffect(FX_ACTION_END);
  delayProcessNextCompetitionProto(battle::StepDuration());
}

void EndBattle() {
  if (!BattleIsSkipped()) SendMessageToCompetitionEffect(FX_BATTLE_END);
}

}  // namespace sortie::competition
