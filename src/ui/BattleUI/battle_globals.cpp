/*
 * Gives the battle's globals their starting values. One table pairs each key with its value, and
 * both versions of InitBattleGlobals walk it from top to bottom, calling Init on each key. The
 * dormant version passes over the entries marked as added later, so an unmarked new entry reaches
 * both. InitTactics is apart from the table and sets a single parameter by name.
 */
#include "protocol/globals.h"
#include "ui/BattleUI/battle_screen.h"

namespace sortie::battle_ui {
namespace {

struct StartValue {
  GlobalKey key;
  Box value;
  // Left out of most entries, which then reach both versions; BATTLE_EATED_CARDEXP, for one, is
  // marked and gets its value from the live function alone.
  bool added_later = false;
};

std::vector<StartValue> StartValues() {
  constexpr bool kAddedLater = true;
  const Box empty_list = BoxList{};
  return {
      {global::BATTLE_SPEED, 200},
      {global::BATTLE_RESULT, ""},
      {global::BATTLE_RESULT_NUM, 0},
      {global::BATTLE_AWARD_CRAFT, empty_list},
      {global::BATTLE_AWARD_MONEY, empty_list},
      {global::BATTLE_AWARD_CARD, empty_list},
      {global::BATTLE_AWARD_EXP, 0},
      {global::BATTLE_EATED_CARD, empty_list},
      {global::BATTLE_EATED_CARDEXP, empty_list, kAddedLater},
      {global::LEFT_OUTLOOK, empty_list},
      {global::LEFT_HP, empty_list},
      {global::LEFT_HPREMAIN, empty_list},
      {global::RIGHT_OUTLOOK, empty_list},
      {global::RIGHT_HP, empty_list},
      {global::RIGHT_HPREMAIN, empty_list},
      {global::PASS_CONTROL, false},
      {global::HOME_CHANGE, false},
      {global::CARD_ARRAY_INBATTLE, empty_list},
      {global::CURRENT_PASS_EXP, 0},
      {global::PVP_ENEMY_NAME, ""},
      {global::NO_ITEM_LOOT, false},
      {global::WUZHUANG_TO_AWARD_CARD, empty_list},
      {global::Danweifang, 0, kAddedLater},
      {global::JUBEN_PASS_ID, 0, kAddedLater},
      {global::IN_BATTELE_BOOL, false, kAddedLater},
  };
}

}  // namespace

void InitBattleGlobals() {
  for (const StartValue& start : StartValues()) start.key.Init(start.value);
}

void dormant::InitBattleGlobals() {
  for (const StartValue& start : StartValues()) {
    if (!start.added_later) start.key.Init(start.value);
  }
}

void InitTactics() { InitGlobelParam("Current_UpShenWu", 10100); }

}  // namespace sortie::battle_ui
