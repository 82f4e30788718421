#include "ui/BattleUI/settlement.h"

#include "ui/BattleUI/settlement/awards_page.h"
#include "ui/BattleUI/settlement/quick_settlement.h"
#include "ui/BattleUI/settlement/result_page.h"

namespace sortie::battle_ui::dormant {

using settlement::Version;

void ShowResultPage() { settlement::BuildResultPage(Version::kOld); }
void StampGrade() { settlement::PlayGradeStamp(Version::kOld); }
void ShowAwardsPage() { settlement::BuildAwardsPage(Version::kOld); }

void ShowFirstQuickSettlement() { settlement::SettleQuickly(Version::kOld, false); }
void ShowSecondQuickSettlement() { settlement::SettleQuickly(Version::kLive, false); }

}  // namespace sortie::battle_ui::dormant
