/*
 * Turns a hit, a missed effect or a unit's destruction into animation. Both be-hit handlers run
 * ReactToHit and differ only in whether the duel shows the hit action. The effect type chosen for
 * the shot decides between the duel's close-up and the base on the board.
 */
#include "battle/AirCraft/reactions.h"

#include "battle/be_hit.h"
#include "battle/hit_marker.h"
#include "battle/unit_model.h"
#include "battle/wreck.h"
#include "kit/node.h"
#include "protocol/fx_messages.h"
#include "protocol/params.h"

namespace sortie::aircraft {
namespace {

using namespace battle;

void ShowDuelImpact(Millis time, const BeHit& hit, bool with_hit_action) {
  // The weapon panel closes when this reaction is over, but the HP bars change at the hit itself.
  const Millis over = ReactInDuel(time, hit, {.hit_action = with_hit_action});
  SendMessageForCompetitionEffectDelay(over, FX_WEAPON_PANEL_CLOSE);
  UpdateDuelHpBars(time, hit.unit);
}

void ReactToHit(bool with_hit_action) {
  QueueScope queue;
  if (ForwardAllShotHit()) return queue.LeaveSelected();

  const BeHit hit = BeHit::FromPlayData();
  const EffectType type = CurrentEffectType();
  const Millis time = HitMoment();
  NoteHit(time, hit.unit);
  if (type == EffectType::kRoll) {
    KnockBackCloseUp(time, hit.unit);
    // Any hit in a duel knocks the close-up back; the impact, and with it the panel and the HP
    // bars, needs IsImpact().
    if (hit.IsImpact()) ShowDuelImpact(time, hit, with_hit_action);
  } else if (type != EffectType::kNone) {
    BounceBase(time, hit.unit);
  }
}

}  // namespace

void PlayBeHitReaction() { ReactToHit(/*with_hit_action=*/true); }
void dormant::PlayBeHitReaction() { ReactToHit(/*with_hit_action=*/false); }

void PlayHitResultMarker() {
  MarkHitResult({.fall_picture = "zd-067",
                 .lift_picture = "zd-068",
                 .blames_attacker = true,
                 .always_dims_label = true});
}

void PlayUnitDestroyed() {
  const QueueScope queue;
  const Unit unit = param::Role_Index.Int();
  const Wreck wreck = Wreck::Of(unit);
  if (IsAircraft(unit)) {
    wreck.Crash();
  } else {
    wreck.Explode();
  }
}

}  // namespace sortie::aircraft
