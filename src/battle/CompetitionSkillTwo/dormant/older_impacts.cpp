/*
 * Plays alternative versions of the shell impacts, built from the shared looks. Most functions
 * take a look, change a few fields on a copy and pass it to PlayShellImpact with their own
 * options. The generic impact goes its own way and puts its steps together directly, with one look
 * for whatever shell was fired.
 */
#include "battle/CompetitionSkillTwo/ammunition.h"
#include "battle/CompetitionSkillTwo/handlers.h"
#include "battle/CompetitionSkillTwo/shell_impacts.h"
#include "kit/requests.h"

namespace sortie::competition_skill_two::dormant {
namespace {

using namespace battle;

// Clearing unseen alone would not be enough: at_aircraft is emptied too, so that no tilt is
// applied, and the hit action is switched off.
constexpr ImpactLook IgnoringAircraft(ImpactLook look) {
  look.unseen = Unseen::kNever;
  look.at_aircraft = std::optional<Tilt>();
  look.reaction.hit_action = false;
  return look;
}

// The result of ShowPenetration is the time at which the death burst starts, so the two calls
// cannot be swapped.
void ShowGenericShell(const Impact& impact) {
  ImpactLook look = IgnoringAircraft(kSabot);
  look.sound = "";
  Flinch(impact.time, impact.unit, look.reaction);
  ShowDeathBurst(ShowPenetration(impact, look), impact.side, look.death_frame_time);
}

}  // namespace

void PlayGenericImpact() {
  WithImpact([](const Impact& impact, EffectType type) {
    const bool in_duel = type == EffectType::kRoll;
    // Whatever is neither a duel nor kNone counts as on board, which includes feature shots. The
    // knock-back, hops and sound come before the IsImpact test, so they play even when nothing
    // more is shown.
    const bool on_board = !in_duel && type != EffectType::kNone;
    if (in_duel) KnockBackCloseUp(impact.time, impact.unit);
    if (on_board) Node(BaseName(impact.unit), impact.time).Run(Hops(2));
    PlaySound(impact.time, "bomb01");

    if (!impact.IsImpact()) return;
    if (in_duel) ShowGenericShell(impact);
    if (on_board) ShowBoardBurst(impact);
  });
}

void PlayArmourPiercingImpact() {
  PlayShellImpact(IgnoringAircraft(kArmourPiercing), {.knows_ricochet_type = true});
}

void PlayArmourPiercingImpactWithRunUp() {
  PlayShellImpact(IgnoringAircraft(kArmourPiercing), {.run_up = true});
}

void PlayArmourPiercingImpactWithLongShake() {
  ImpactLook look = IgnoringAircraft(kArmourPiercing);
  look.reaction.jolt = 300;
  PlayShellImpact(look, {.hops = 5});
}

void PlayHighExplosiveImpact() { PlayShellImpact(IgnoringAircraft(kHighExplosive)); }

// Changes unseen and nothing else, so unlike its neighbours it leaves the hit action as kRocket
// has it.
void PlayRocketImpact() {
  PlayShellImpact(WithUnseen(kRocket, Unseen::kNever), {.one_gift_chance = true});
}

void PlaySabotImpact() {
  ImpactLook look = WithUnseen(kSabot, Unseen::kFromAircraft);
  look.at_aircraft = Tilt{.includes_blast = false};
  PlayShellImpact(look);
}

}  // namespace sortie::competition_skill_two::dormant
