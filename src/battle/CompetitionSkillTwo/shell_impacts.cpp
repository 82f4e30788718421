/*
 * Plays a shell's hit, in a close-up duel or on the board, depending on the effect type.
 * PlayShellImpact does its work inside WithImpact, which opens the queue and passes in the impact
 * and the type. A kRoll type shakes the close-up; the other types except kNone bounce the unit's
 * base and show a burst or ricochet sparks beside it. The entry points differ only in the look and
 * the Manner they pass.
 */
#include "battle/CompetitionSkillTwo/shell_impacts.h"

#include "battle/CompetitionSkillTwo/ammunition.h"
#include "battle/CompetitionSkillTwo/handlers.h"
#include "battle/close_up.h"
#include "kit/requests.h"
#include "protocol/globals.h"

namespace sortie::competition_skill_two {
namespace {

using namespace battle;

Node FramesOnBase(const Impact& impact, const Clip& clip) {
  return ImpactFrames(impact.time, clip, BaseName(impact.unit))
      .Pos(0, impact.side.Pick(FaceHeight() + 25000, -25000.0));
}

bool IsMainTarget(Unit unit) {
  // With no more than one entry in the target list, whatever unit is hit counts as the main one.
  return CompetitionIsSameHandle(unit, global::AOE_MAIN_ROLE.Int()) ||
         global::ENCRYPT_AOE_ARRAY.List().size() <= 1;
}

void ShakeCloseUp(const Impact& impact, const Manner& manner) {
  if (manner.run_up) {
    // The drift starts 2000 before the hit and lasts 3000, so it is still running for 1000 after
    // the knock-back begins.
    Node(CloseUp(impact.unit).image, impact.time - 2000)
        .Run({MoveBy(3000, impact.direction() * 30000, 0)});
  }
  KnockBackCloseUp(impact.time, impact.unit, manner.hops);
}

}  // namespace

void ShowBoardBurst(const Impact& impact) {
  constexpr Clip kBurst{"pojiadanbaozha", 80};
  const Node burst = FramesOnBase(impact, kBurst);
  PlayOut(burst.Scale(impact.size).Rotate(impact.direction() * -90), kBurst);
}

void ShowBoardImpact(const Impact& impact) {
  if (impact.ricochets) {
    constexpr Clip kSparks{"ricochet_fire", 80};
    const Node sparks = FramesOnBase(impact, kSparks);
    PlayOut(sparks.Scale(impact.size, -impact.direction() * impact.size), kSparks);
  } else {
    PlaySound(impact.time, "bomb01");
    ShowBoardBurst(impact);
  }
}

void PlayShellImpact(ImpactLook look, const Manner& manner) {
  WithImpact([&](const Impact& impact, EffectType type) {
    if (type == EffectType::kRoll) {
      ShakeCloseUp(impact, manner);
      // The look is a copy, so this changes one playback and not the shared constant. It has to be
      // set before the duel reads it.
      if (manner.one_gift_chance) look.reaction.gift_chance = IsMainTarget(impact.unit);
      if (impact.IsImpact()) PlayImpactInDuel(impact, look);
    } else if (type != EffectType::kNone) {
      BounceBase(impact.time, impact.unit);
      if (impact.IsImpact()) ShowBoardImpact(impact);
    } else if (manner.knows_ricochet_type && global::BATTLE_EFFECT_TYPE.String() == "RICOCHET") {
      BounceBase(impact.time, impact.unit);
    }
  });
}

void PlayArmourPiercingImpact() { PlayShellImpact(kArmourPiercing, {.knows_ricochet_type = true}); }
void PlayHardCoreImpact() { PlayShellImpact(kHardCore); }
void PlayShapedChargeImpact() { PlayShellImpact(kShapedCharge); }
void PlaySquashHeadImpact() { PlayShellImpact(kSquashHead); }
void PlaySabotImpact() { PlayShellImpact(kSabot); }
void PlayHighExplosiveImpact() { PlayShellImpact(kHighExplosive); }
void PlayRocketImpact() { PlayShellImpact(kRocket, {.one_gift_chance = true}); }

void PlaySecondRocketImpact() {
  PlayShellImpact(WithUnseen(kRocket, Unseen::kFromAircraft), {.knows_ricochet_type = true});
}

}  // namespace sortie::competition_skill_two
