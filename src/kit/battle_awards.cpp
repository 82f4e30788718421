/*
 * Resets the battle award globals, setting the experience to 0 and the five lists to empty boxed
 * lists.
 */
#include "kit/battle_awards.h"

#include "protocol/globals.h"

namespace sortie {

void ClearBattleAwards() {
  global::BATTLE_AWARD_EXP.Set(0);
  for (const GlobalKey& list :
       {global::BATTLE_AWARD_CRAFT, global::BATTLE_AWARD_MONEY, global::BATTLE_EATED_CARD,
        global::BATTLE_EATED_CARDEXP, global::BATTLE_AWARD_CARD}) {
    list.Set(BoxList{});
  }
}

}  // namespace sortie
