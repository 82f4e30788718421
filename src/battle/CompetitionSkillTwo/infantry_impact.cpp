/*
 * Ends an infantry attack at the moment it strikes, in one of three ways according to the effect
 * type. Duels and feature shots share the close-up ending, which stops the machine gun and then
 * shows sound, health bars and death burst. Board shots bounce the base and show a board impact,
 * and other types do nothing.
 */
#include "battle/CompetitionSkillTwo/handlers.h"
#include "battle/CompetitionSkillTwo/shell_impacts.h"
#include "battle/close_up.h"
#include "kit/requests.h"
#include "protocol/globals.h"

namespace sortie::competition_skill_two {
namespace {

using namespace battle;

void SilenceMachineGun(Millis time) {
  Node(kMachineGun + "Base").RemoveAt(time);
  Node(kMachineGun).RemoveAt(time);
  if (SoundIsOn()) StopSound(time, kMachineGunLoop);
}

// Infantry fights a feature shot in close-ups too, but only a duel has a figure to flinch.
void EndCloseFight(const Impact& impact, bool has_figure) {
  // Comes before the IsImpact test so that the gun falls silent even when no impact is shown.
  SilenceMachineGun(impact.time);
  if (!impact.IsImpact()) return;

  PlaySound(impact.time, "onhit_he");
  if (has_figure) Flinch(impact.time, impact.unit);
  UpdateDuelHpBars(impact.time, global::ROLL_MAIN_ROLE.Int());
  ShowDeathBurst(impact.time, impact.side, 110);
}

}  // namespace

void PlayInfantryImpact() {
  WithImpact([](const Impact& impact, EffectType type) {
    if (type == EffectType::kRoll) {
      KnockBackCloseUp(impact.time, impact.unit);
      EndCloseFight(impact, /*has_figure=*/true);
    } else if (type == EffectType::kFeature) {
      BounceBase(impact.time, impact.unit);
      EndCloseFight(impact, /*has_figure=*/false);
    } else if (IsBoardShot(type)) {
      // The base bounces in any case; the burst waits for a real impact. The machine gun is not
      // touched on this path.
      BounceBase(impact.time, impact.unit);
      if (impact.IsImpact()) ShowBoardImpact(impact);
    }
  });
}

}  // namespace sortie::competition_skill_two
