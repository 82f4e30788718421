// The oldest HP drop, which draws the loss itself, as a label that flies off the base.
#include "battle/CompetitionEffect/hit_feedback.h"
#include "battle/playback.h"
#include "battle/popup_motion.h"
#include "battle/unit_base.h"
#include "protocol/fx_messages.h"

namespace sortie::competition_effect::dormant {

using namespace battle;

namespace {

// Two nodes share the work: the carrier flies, while the label on it pulses and fades. A unit
// without a home position has its label start from 0, 0.
void FlyLabel(Millis start, Unit unit, double amount) {
  const auto home = FindBaseHome(unit);
  const Point2D from = home ? Point2D{home->x, home->y + FaceHeight()} : Point2D{};
  const Node carrier = Holder(start, UniqueName("_BloodEffectBase"), kImageBase).Pos(from).Z(20000);
  const Node label =
      PictureLabel(start, carrier + "_Text", carrier, IntToString(amount), "battle_commonfont");
  SetPictureWaveShow(start, label, 110, 7000, -18000);

  // The label flies against the side's direction: with a direction of 1 it ends 80000 to the left
  // of its start.
  const double backward = -SideOf(unit).direction();
  const Millis flight = random(800, 1200);
  carrier.Run({CurvedFlight(flight, {from.x, from.y + 20000},
                            {from.x + backward * 80000, from.y + 60000}, backward, 1400)});
  // The fade takes the last 300 of the flight, so the label is gone just as its carrier is
  // removed.
  label.After(flight - 300).Run({FadeOut(300)});
  carrier.After(flight).Remove();
}

}  // namespace

void DropHpWithFlyingLabel() {
  QueueScope queue;
  const BoxList loss = GetCompetitionEffectCustomEventData();
  if (IsAllShotRound()) {
    SendMessageForCompetitionEffectDelay(0, FX_ALLSHOT_RECORD_HP_DROP, loss);
    // In the all-shot round the loss is only passed on to be recorded; neither the bar nor a label
    // is touched.
    return queue.LeaveSelected();
  }
  const Unit unit = getValue(loss, 1).Int();
  const Millis hurt = HitMoment() + random(0, 150);
  Node(HpBarName(unit), hurt).Fill(HpPercent(unit));
  FlyLabel(hurt + 200, unit, getValue(loss, 3).Number());
}

}  // namespace sortie::competition_effect::dormant
