// The last page of the full settlement, between the two sides' result rows.
#pragma once

#include "ui/BattleUI/settlement/loot.h"
#include "ui/BattleUI/settlement/result_page.h"

namespace sortie::battle_ui::settlement {

// The result rows have moved aside, and the panels appear.
inline constexpr Millis kPanelTime = 300;

struct AwardsPage {
  Version version;
  BattleKind kind;
  std::string result;
  bool dummy_battle;
  Addition addition;

  bool live() const { return version == Version::kLive; }
  bool lost() const { return result == kLost; }
};

void DrawExperience(const AwardsPage& page);

void DrawPlunder();
// Returns the moment at which its rows have risen.
Millis DrawStageMoney();
// The funds won; in the replay of a record, those that were plundered.
FundAwards AwardedFunds(const AwardsPage& page);
void DrawMoneyPair(const AwardsPage& page, Millis time, const FundAwards& awards);

// Returns the cards drawn.
IdList DrawCardRow(const AwardsPage& page, Millis time);
void DrawItemRow(const AwardsPage& page, Millis time, const FundAwards& awards);

// The exit buttons, and the hand-over to the host.
void OfferExits(const AwardsPage& page, Millis time);

}  // namespace sortie::battle_ui::settlement
