#include <cmath>

#include "battle/CompetitionEffect/hit_feedback.h"
#include "battle/close_up.h"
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
  const double now = std::floor(PercentOfMaximum(GetCompetitionRoleAttribute(unit, "HP"),
                                                 GetCompetitionRoleAttribute(unit, "MAXHP")));
  bar.Fill(now);
  Sprite(0, bar + "_Image", bar, "zdjm-060")
      .Pos(2000 + now / 100 * PictureWidth("zdjm-059"), 2000)
      .Anchor(0, 0)
      .ScaleX(on_entry - now)
      .Run({ScaleTo(1000, 0, 100)});
}

}  // namespace sortie::competition_effect
