// The lists are never emptied, and no live handler reads them.
#include "base/lists.h"
#include "battle/CompetitionEffect/hit_feedback.h"
#include "host/messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {

void RecordAllShotAttack() {
  // Appended in the same call as the target below, so equal indexes in the two lists name the
  // attacker and the target of one shot.
  global::ALLSHOT_ATTACKROLE_ARRAY.Append(param::source_role.Int());
  global::ALLSHOT_DENFENSEROLE_ARRAY.Append(param::target_role.Int());
}

// Entries 1 and 3 of the event data go to two lists that grow together, so equal indexes describe
// one loss.
void RecordAllShotHpDrop() {
  const BoxList loss = GetCompetitionEffectCustomEventData();
  global::ALLSHOT_HPDROPROLE_ARRAY.Append(getValue(loss, 1));
  global::ALLSHOT_HPDROPNUM_ARRAY.Append(getValue(loss, 3));
}

void RecordAllShotDeath() {
  global::ALLSHOT_DIEROLE_ARRAY.Append(First(GetCompetitionEffectCustomEventData()));
}

void RecordAllShotMiss() { global::ALLSHOT_MISSROLE_ARRAY.Append(param::target_role.Int()); }

}  // namespace sortie::competition_effect
