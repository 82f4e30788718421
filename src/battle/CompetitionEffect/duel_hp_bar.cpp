#include <cmath>

#include "battle/CompetitionEffect/hit_feedback.h"
#include "battle/close_up.h"
#include "battle/damage_marks.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"

namespace sortie::competition_effect {

using namespace battle;

// The bar drops at once, and a chunk as long as all that was lost since the close-up came in
// shrinks toward its new end.
void DropDuelHpBar() {
  const QueueScope queue;
  const Unit unit = global::ROLL_MAIN_ROLE.Int();
  const Node bar(CloseUp(unit).hp_bar);
  const double on_entry = bar.Kept(data::ProcessNum).Number();
  const double now =
      std::floor(PercentOfMaximum(GetCompetitionRoleAttribute(unit, attribute::kHp),
                                  GetCompetitionRoleAttribute(unit, attribute::kMaxHp)));
  DrainHpBar(bar.Fill(now), now, on_entry - now);
}

}  // namespace sortie::competition_effect
