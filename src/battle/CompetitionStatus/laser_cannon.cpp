/*
 * Plays the laser's shot and its hit as two separate duels on the queue. The shot is a chain of
 * times: the opened duel gives the moment to charge, the charge gives the moment to fire, and the
 * beam gives the moment at which the view turns to the defender and the duel closes. The hit
 * stands alone and reads its own impact.
 */
#include "battle/CompetitionStatus/laser_cannon.h"

#include "battle/impact.h"
#include "battle/shots/ground_duel.h"
#include "host/texts.h"
#include "kit/requests.h"

namespace sortie::competition_status {
namespace {

using namespace battle;
using namespace battle::shots;

constexpr ImpactLook kExplosion{
    .inset = 450000,
    .sound = "",
    .blast = {.clip = {"jiguangbaozha", 100}, .offset = {420000, 0}, .scale = 200},
    .unseen = Unseen::kNever,
    .reaction = {.hit_action = false, .gift_chance = false},
};

// Returns when the cannon is charged.
Millis Charge(const Shot& shot, Millis time) {
  constexpr Clip kFlash{"jiguangfashe", 250};
  const Node flash = Spawn(time, kFlash).Pos(shot.FromOwnEdge(770000), MidHeight() - 20000);
  flash.Scale(shot.direction() * 150, 100).Z(800);
  PlaySound(time, "laser_fire");
  return PlayOut(flash, kFlash);
}

// The beam is not aimed: it stands beside the attacker. Returns when its tail takes over.
Millis FireBeam(const Shot& shot, Millis time) {
  constexpr Clip kBeam{"jiguangfashezhong1", 240, 4};
  constexpr Clip kTail{"jiguangfashezhong2", 240};
  const Point2D place{shot.FromOwnEdge(260000), LineHeight()};
  // The beam is cut 500 before its four passes are over. The tail starts at that same moment and
  // place, so there is no gap.
  const Millis end = time + kBeam.Length() - 500;

  const Node beam = DuelFlash(shot, time, kBeam, place, 100);
  PlayListFrame(time, beam, kBeam.frame_time, kBeam.passes, false);
  beam.RemoveAt(end);
  PlayOut(DuelFlash(shot, end, kTail, place, 100), kTail);
  return end;
}

}  // namespace

void PlayLaserCannonShot() {
  const QueueScope queue;
  // Set before the shot begins, so that what follows finds the duel's effect type.
  SetEffectType(EffectType::kRoll);
  CommonLog("Laser cannon");
  const Shot shot = BeginLoneShot("openfire");

  const Millis fire =
      OpenGroundDuel(shot, {.drift = Turns::kEarly, .sky_removal = SkyRemoval::kNever});
  const Millis charged = Charge(shot, fire);
  if (shot.early_turn) ChaseShell(shot, charged);
  const Millis arrival = FireBeam(shot, charged);
  TurnToDefender(shot, arrival, Turns::kEarly);
  CloseDuel(shot, arrival, ShellEnding(shot));
}

void PlayLaserImpact() {
  const QueueScope queue;
  const Impact impact = Impact::Begin();
  // The sound leads the explosion by 500.
  PlaySound(impact.time - 500, "laser_boom");
  // The close-up is knocked back even when IsImpact is false; only the explosion depends on it.
  KnockBackCloseUp(impact.time, impact.unit);
  if (impact.IsImpact()) PlayImpactInDuel(impact, kExplosion);
}

}  // namespace sortie::competition_status
