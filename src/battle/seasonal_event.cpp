/*
 * Decides whether gifts may drop in the current battle, whether the event is open, and which of
 * its production rules are available. The three answers are independent, so a caller must combine
 * them itself.
 */
#include "battle/seasonal_event.h"

#include "base/serial_params.h"
#include "kit/battle_kind.h"
#include "kit/chapter_modes.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"

namespace sortie::battle {

bool BattleCanDropGifts() {
  if (CurrentBattleKind() != BattleKind::kStage) return false;
  const std::string mode = GetChapterModeCode(global::CURRENT_CHAPTER_ID.Int());
  return ModeWord(mode, 2) != "SIM" && !global::BATTLE_REPLAY.Bool();
}

bool SeasonalEventIsOpen() { return Ask(INVOKE_ACHIEVEMENT_DEMAND_MET, "XMAS_2016").Bool(); }

IdList OpenSeasonalRules() {
  IdList rules = GetProduceRuleFromTag(gifts::kRuleTag);
  // A non-empty demand list means that something is still unmet, so the rule is dropped.
  std::erase_if(
      rules, [](ProduceRule rule) { return !GetProduceLineDemand(rule, kAnyKind, true).empty(); });
  return rules;
}

}  // namespace sortie::battle
