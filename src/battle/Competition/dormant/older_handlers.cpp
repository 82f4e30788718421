#include "base/text.h"
#include "battle/Competition/attribute_changes.h"
#include "battle/Competition/handlers.h"
#include "host/battle.h"
#include "host/texts.h"

namespace sortie::competition::dormant {

// These two know nothing of exposure, and the second nothing of footmen.
void OnSkillDecrease() { ShowSkillDecrease(/*names_source=*/false); }

void OnSkillIncrease() {
  if (!BattleIsSkipped()) ShowSkillIncrease();
}

void LogStatus() {
  CommonLog(Concat("unit ", GetCurEventPromoter(), " gains status ", GetOperatingStatus()));
}

}  // namespace sortie::competition::dormant
