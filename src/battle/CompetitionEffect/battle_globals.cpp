/*
 * Gives the battle globals their values at three moments: defaults in InitBattleGlobals, a fresh
 * state for each battle in ResetBattleGlobals, and the outcome in StoreSettlementLists. All of it
 * goes through global keys, so nothing is returned and the order of calls decides which value
 * holds. The settlement functions share a table that maps each side to its lists.
 */
#include "battle/CompetitionEffect/battle_globals.h"

#include "battle/CompetitionEffect/director.h"
#include "battle/close_up.h"
#include "battle/playback.h"
#include "protocol/globals.h"

namespace sortie::competition_effect {
namespace {

using namespace global;

struct SettlementLists {
  battle::Side side;
  GlobalKey appearances;
  GlobalKey full_hp;
  GlobalKey hp_left;
};

// Clearing and storing both walk this table, so a list added here is handled for both sides.
constexpr SettlementLists kSettlementLists[] = {
    {battle::kObverse, LEFT_OUTLOOK, LEFT_HP, LEFT_HPREMAIN},
    {battle::kReverse, RIGHT_OUTLOOK, RIGHT_HP, RIGHT_HPREMAIN},
};

void SetBattleConstants(Millis dialogue_time) {
  MISSILE_FLY_TIME.Set(1000);
  ROLL_EFFECT_TIME.Set(1500);
  BATTLE_DIALOGUE_TIME.Set(dialogue_time);
  MO_DIALOGUE_TIME.Set(3500);
  COMMON_CANNON_TIME.Set(700);
  FACE_SHOT_SPEED.Set(2000);
  SLOW_DISTANCE.Set(100000);
  BG_RATE.Set(4);
  BG_RATE_1.Set(8);
  ONE_SCREEN_ROUND.Set(10);
  ALL_SHOT_ROUND.Set(100);
  BATTLE_FONT_RATE.Set(100);
  SHOT_TYPE_STEP.Set(0);
}

}  // namespace

// Several defaults differ from what SetBattleConstants later sets: ALL_SHOT_ROUND goes from 6 to
// 100 and BG_RATE_1 from 16 to 8. Changing a value here alone does not change it after a reset.
void InitBattleGlobals() {
  const BoxList none;
  ALL_SHOT_ROUND.Init(6);
  END_TIME.Init(0);
  for (const GlobalKey list :
       {ALLSHOT_ATTACKROLE_ARRAY, ALLSHOT_DENFENSEROLE_ARRAY, ALLSHOT_HPDROPROLE_ARRAY,
        ALLSHOT_HPDROPNUM_ARRAY, ALLSHOT_DIEROLE_ARRAY, ALLSHOT_MISSROLE_ARRAY, BATTLE_UNIT_OBVERSE,
        BATTLE_UNIT_REVERSE}) {
    list.Init(none);
  }
  SLOW_DISTANCE.Init(100000);
  BG_RATE.Init(4);
  BG_RATE_1.Init(16);
  BATTLE_DIALOGUE_TIME.Init(2600);
  BATTLE_SPEED.Init(125);
  HIT_TIME.Init(0);
  CURRENT_FIELD.Init(1);
  // The bound is inclusive: handles 0 to 15 give sixteen keys. A unit with a higher handle would
  // have no initialized state.
  for (Unit unit = 0; unit <= kLastHandle; ++unit)
    InitGlobelParam(battle::ImageStateKey(unit), false);
  for (const GlobalKey phase : {ROUND_PAOJI, ROUND_JIEJIN, ROUND_CHANDOU}) phase.Init(false);
  BATTLE_END_HIDE.Init(none);
  BATTLE_FONT_RATE.Init(100);
  DAMAGE_STATE.Init("");
  NO_ATTACK_ROLE.Init(none);
  LAST_ATTACK_ROLE.Init(kNoUnit);
  LAST_ATTACK_ROUND.Init(0);
  ENCRYPT_AOE_ARRAY.Init(none);
  AOE_MAIN_ROLE.Init(kNoUnit);
  FIELD_CAN_ZOOM.Init(0);
  BOOL_MACHINEGUN_EFFECT.Init(false);
  FOOTMAN_UI_ARRAY.Init(none);
  OBSERVE_UI_ARRAY.Init(none);
  SKILL_TYPE_EFFECT.Init("");
  ROLL_MAIN_ROLE.Init(kNoUnit);
  BOOL_AIR_IN_BATTLE.Init(false);
  for (Unit unit = 0; unit <= kLastHandle; ++unit) InitGlobelParam(FieldDebuffKey(unit), none);
  for (const GlobalKey seasonal : {CHRISMAS_STAGE_NUM, CHRISMAS_ATTACK_COUNT,
                                   CHRISMAS_ATTACK_CURRENT_COUNT, CHRISMAS_RICOCHET_PROBABILITY}) {
    seasonal.Init(0);
  }
}

void ResetBattleGlobals(Millis dialogue_time) {
  SetBattleConstants(dialogue_time);
  for (const GlobalKey number : {MO_DAMAGE_X, MO_DAMAGE_Y, LAST_ATTACK_ROUND}) number.Set(0);
  for (const GlobalKey unit : {ROLL_MAIN_ROLE, AOE_MAIN_ROLE, LAST_ATTACK_ROLE}) unit.Set(kNoUnit);
  for (const GlobalKey text : {SKILL_TYPE_EFFECT, ADD_EFFECT_TYPE}) text.Set("");
  battle::SetEffectType(battle::EffectType::kCommon);
  for (const GlobalKey list : {FOOTMAN_UI_ARRAY, ENCRYPT_AOE_ARRAY, BATTLE_END_HIDE})
    list.Set(BoxList{});
  for (const GlobalKey phase : {ROUND_PAOJI, ROUND_JIEJIN, ROUND_CHANDOU}) phase.Set(false);
  for (Unit unit = 0; unit <= kLastHandle; ++unit) {
    // The image state becomes true here, although InitBattleGlobals starts it as false.
    SetGlobelParam(battle::ImageStateKey(unit), true);
    SetGlobelParam(FieldDebuffKey(unit), BoxList{});
  }
}

void ClearSettlementLists() {
  for (const SettlementLists& lists : kSettlementLists) {
    for (const GlobalKey list : {lists.appearances, lists.full_hp, lists.hp_left})
      list.Set(BoxList{});
  }
}

void StoreSettlementLists() {
  // Makes the call repeatable. Without it, a second call would append every unit again.
  ClearSettlementLists();
  for (const SettlementLists& lists : kSettlementLists) {
    for (const Unit unit : battle::UnitsOf(lists.side)) {
      // The three appends belong together: the same index in a side's lists must mean the same
      // unit.
      lists.appearances.Append(GetCompetitionUnitAppearanceId(unit));
      lists.full_hp.Append(GetCompetitionRoleAttribute(unit, attribute::kMaxHp));
      lists.hp_left.Append(GetCompetitionRoleAttribute(unit, attribute::kHp));
    }
  }
}

}  // namespace sortie::competition_effect
