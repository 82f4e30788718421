/*
 * Both handlers pass false as the second argument to SettleQuickly and differ in the version
 * alone, kOld or kLive.
 */
#include "ui/BattleUI/settlement.h"

#include "ui/BattleUI/settlement/quick_settlement.h"

namespace sortie::battle_ui::dormant {

using ui::Version;

void ShowFirstQuickSettlement() { settlement::SettleQuickly(Version::kOld, false); }
void ShowSecondQuickSettlement() { settlement::SettleQuickly(Version::kLive, false); }

}  // namespace sortie::battle_ui::dormant
