// The damage or the miss of each hit, beside a single target or on its head in the area panel.
#include "base/numbers.h"
#include "battle/CompetitionShenWu/mo_skills.h"
#include "battle/be_hit.h"
#include "battle/close_up.h"
#include "battle/mo/damage.h"
#include "host/texts.h"
#include "protocol/fx_messages.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;
using namespace battle::mo;

constexpr double kMissSpeed = 1400;

// Each call draws a new moment, up to 150 after the reaction, so callers draw once and use that
// time for all parts of a mark.
Millis DrawHitTime() { return ReactionMoment() + random(0, 150); }

// Where a mark starts, from the head or the spot that it belongs to.
Point2D DrawMarkOffset(Side side) { return {side.Pick(20000.0, -10000.0), ScatteredHeight()}; }

// Time and depth are left for the caller: ShowMoDamage sets the time, ShowPanelDamage the depth.
DigitRow RowOf(const Wound& wound, Text parent, Point2D origin, double scale) {
  return {.prefix = kPlayBase,
          .parent = std::string(parent),
          .font = DigitFont(wound.side, wound.critical),
          .origin = origin,
          .scale = scale,
          .reversed = wound.side == kReverse};
}

// `anchor` is the point in `parent` that a single target's popup belongs to.
void ShowMiss(Text prefix, Text parent, Point2D anchor) {
  const Unit target = param::target_role.Int();
  if (param::Hit_Num.Has()) CommonLog(Concat("MO miss, damage: ", param::Hit_Num.Number()));
  const Millis time = DrawHitTime();
  const Side side = SideOf(target);
  const Point2D offset = DrawMarkOffset(side);
  CloneAllMessageParam();
  // In an area attack the miss travels as a damage message with a loss of 0, which ShowPanelDamage
  // draws as a miss. The message itself is delayed, so the popup there starts at 0. The two
  // parameters are set after the cloning so that they replace the cloned values.
  if (IsAreaAttack()) {
    param::Hit_Num.Set(0);
    param::Role_Index.Set(target);
    return SendMessageForCompetitionEffectDelay(time, FX_MO_AOE_DAMAGE_NUMBERS);
  }
  // The offset depends on the side: an anchor at x = 100000 launches the popup from 120000 for an
  // obverse target and from 90000 for a reverse one.
  const Point2D from{anchor.x + offset.x, anchor.y + offset.y};
  LaunchPopup(time, prefix, parent, kMissPopup, from,
              PopupFlight(from, side.direction(), side.direction() * 60000, kMissSpeed));
}

}  // namespace

void ShowMoDamage() {
  const QueueScope queue;
  const Wound wound = Wound::FromParams();
  CommonLog(Concat("MO damage: ", wound.loss));
  const Millis time = DrawHitTime();
  // When BookWound returns true, no digits, bar or popup are drawn here.
  if (BookWound(time, wound)) return;

  const Point2D spot = DamageSpot();
  const Point2D origin{spot.x + wound.side.Pick(20000, 42000), spot.y};
  // Uses the spot that DamageSpot holds at this moment, so the scene has to set it before the hit
  // is shown.
  DigitRow row = RowOf(wound, kPlayBase, origin, 150);
  row.time = time;
  DrawDigits(row, wound.loss);
  ShowLossBar(time, wound, wound.side.Pick(-24000, -54000)).Z(900);
  if (wound.critical) {
    const double direction = wound.side.direction();
    // The popup starts from the digits, not from the spot: on the side whose direction is 1 it is
    // 50000 further along and 80000 higher.
    ShowCriticalPopup(time, wound.unit, {origin.x + direction * 50000, origin.y + 80000},
                      direction);
  }
}

void ShowPanelDamage() {
  Wound wound = Wound::FromParams();
  // A missing quality would read as fatal.
  if (!param::hitquality.Has()) wound.critical = false;
  // The digits, the bar and the miss popup all hang on this head, so their positions are relative
  // to it and not to the screen.
  const std::string head = TargetHead(wound.unit, kAreaPanel);
  CommonLog(Node(kAreaPanel).Exists() ? "the area panel exists" : "no area panel");
  const Point2D from = DrawMarkOffset(wound.side);
  // A loss of zero or less ends here with the miss popup, before any digits or loss bar are drawn.
  if (wound.loss <= 0) {
    LaunchPopup(0, kPlayBase + kMissPrefix, head, kMissPopup, from,
                PopupFlight(from, wound.side.direction(), 0, kMissSpeed));
    return;
  }

  DigitRow row = RowOf(wound, head, from, 60);
  // Critical digits lie in front of ordinary ones where heads crowd together.
  row.z = wound.critical ? 960 : 950;
  DrawDigits(row, wound.loss);
  LossBar(0, head + "_MagicAOEProcessBar", head, wound).Pos(0, -36000).Scale(40);
}

void ShowMoMiss() { ShowMiss(kMissPrefix, kPlayBase, DamageSpot()); }

void dormant::ShowMoMissLoggingTarget() {
  CommonLog(Concat("MO miss, target: ", param::target_role.Int()));
  ShowMoMiss();
}

// Nothing builds that anchor.
void dormant::ShowMoMissOnAnchor() {
  const Unit target = param::target_role.Int();
  const std::string anchor = Concat(kPlayBase, "_Miss_Base_", target);
  CommonLog(Concat("MO miss, target: ", target));
  CommonLog("MO miss, anchor: " + anchor);
  // With a zero anchor point only the side's offset remains, measured within the named node.
  ShowMiss(BaseName(target) + kMissPrefix, anchor, {});
}

void NoteMoHit() {
  const QueueScope queue;
  CloneAllMessageParam();
  // Set after the cloning, so that the unit from the play data replaces any Role_Index that came
  // with the message.
  param::Role_Index.Set(BeHit::FromPlayData().unit);
}

}  // namespace sortie::competition_shen_wu
