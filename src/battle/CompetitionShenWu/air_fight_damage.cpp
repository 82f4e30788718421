// The outcome of an air fight or a paratroop drop: damage numbers that fly off, or the miss popup.
#include "base/numbers.h"
#include "battle/CompetitionShenWu/air_fight.h"
#include "battle/CompetitionShenWu/dogfight.h"
#include "battle/mo/damage.h"
#include "battle/playback.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;

// The whole number takes one random direction, each digit a little after the one before.
void ScatterDigits(Millis time, const mo::Wound& wound, Point2D origin) {
  const Text font = DigitFont(kObverse, wound.critical);
  const double across = random(-200000, 200000);
  const double rise = random(-200000, 200000);
  double place = 1;
  for (const Text character : DigitsOf(wound.loss)) {
    const double x = origin.x + 27000 * place;
    const Node digit = Sprite(time, UniqueName(kPlayBase), kPlayBase, font + character);
    digit.Anchor(50, 0).Pos(x, origin.y).Scale(100).Z(900);
    const Node flying = digit.After(100 * (place - 1));
    flying.Run({MoveTo(place == 1 ? 400 : 150, x - across, origin.y + rise)}).After(1300).Remove();
    ++place;
  }
}

}  // namespace

void ShowAirFightDamageNumbers() {
  const QueueScope queue;
  const Millis time = ReactionMoment() + random(0, 1000);
  const auto wound = mo::Wound::FromParams();
  if (mo::BookWound(time, wound)) return;

  const Point2D origin{mo::DamageSpot().x + 20000, mo::DamageSpot().y};
  ScatterDigits(time, wound, origin);
  mo::ShowLossBar(time, wound, -24000);
  if (wound.critical) {
    mo::ShowCriticalPopup(time, wound.unit, {origin.x + 50000, origin.y + 80000}, 1);
  }
}

void ShowAirFightMiss() {
  const Millis time = ReactionMoment() + random(0, 150);
  const double direction = SideOf(param::target_role.Int()).direction();
  const Point2D from{20000, mo::ScatteredHeight()};
  const Point2D end{from.x + direction * 40000, from.y + direction * 60000};
  const double along = random(-90, 90);
  const double aside = direction * random(40, 200);
  const Point2D bend = GetRelativelyPointFrom2Point({from.x, from.y + 20000}, end, along, aside);

  // Mirrored like the figure that it hangs on, so that it reads the right way round.
  constexpr Popup kMirrored{kMissPopup.suffix, kMissPopup.picture, -kMissPopup.scale_x};
  LaunchPopup(time, mo::kMissPrefix, kTargetFigure, kMirrored, from,
              ArcTo(kPopupFlight, bend, end, 1400));
}

}  // namespace sortie::competition_shen_wu
