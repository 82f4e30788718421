// The short end of a battle: a compact panel, or the popups of a won automatic battle.
#pragma once

#include "protocol/battle_frame.h"
#include "ui/BattleUI/settlement/loot.h"
#include "ui/BattleUI/settlement/outcome.h"

namespace sortie::battle_ui::settlement {

void SettleQuickly(Version version, bool auto_battle);

struct QuickLoot {
  FundAwards items;
  // Every other fund but the fuel. Only those of the money type are shown.
  FundAwards currencies;
  // Each once.
  IdList eaten_cards;
  Addition addition;
};

void PopUpAwards(const QuickLoot& loot);

inline constexpr Text kPanelBackdrop = frame::kQuickSettlement;
inline constexpr Text kPanel = "Main_InterfaceForm_InfoBG_AwardInfo";

void ShowCompactPanel(const QuickLoot& loot, Version version, bool auto_battle);
void DrawPanelItems(const QuickLoot& loot, Version version);
void DrawPanelCards(const QuickLoot& loot, Version version);
void DrawHomeButton();
void DrawContinueButton(Version version, bool auto_battle);

}  // namespace sortie::battle_ui::settlement
