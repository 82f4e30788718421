/*
 * Plays one shot by lookup: the attacker's kind picks the weapon's ground or air attack, and the
 * current effect type picks the board, feature or duel scene from it. BeginShot runs first, since
 * the later steps work on the Shot it reads.
 */
#include "battle/shots/weapon.h"

#include "battle/unit_model.h"
#include "host/texts.h"

namespace sortie::battle::shots {
namespace {

void PlayDuel(const Shot& shot, const Attack& attack, QueueScope& queue) {
  const Text line = shot.follows_up ? attack.area_log.follow_up : attack.area_log.main_target;
  if (!line.empty()) CommonLog(line);

  // The follow-up is settled before the return, or its hit could not outweigh an earlier target's
  // miss.
  if (attack.area == AreaDuel::kMainTargetOnly && shot.follows_up) {
    SettleFollowUp(shot);
    queue.LeaveSelected();
    return;
  }
  if (attack.area != AreaDuel::kIgnored) RecordAreaTargets();
  attack.duel(shot);
}

}  // namespace

void PlayShot(const Weapon& weapon) {
  QueueScope queue;
  const Shot shot = BeginShot(weapon.fire_frame, weapon.log_title);
  if (weapon.trace) weapon.trace(shot);
  const Attack& attack = IsAircraft(shot.attacker) ? weapon.from_air : weapon.from_ground;
  const EffectType type = CurrentEffectType();

  if (IsBoardShot(type) && attack.board) {
    PlayBoardShot(shot, *attack.board);
  } else if (IsBoardShot(type)) {
    HandOverToStrafing(shot);
  } else if (type == EffectType::kRoll || !attack.feature) {
    PlayDuel(shot, attack, queue);
  } else if (type == EffectType::kFeature) {
    PlayFeatureShot(shot, *attack.feature);
  }
}

}  // namespace sortie::battle::shots
