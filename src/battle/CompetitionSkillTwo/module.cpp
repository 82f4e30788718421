/*
 * Connects the shell impacts, the infantry impact and the seasonal gifts to the effects and
 * messages that start them, and exports them as one constant table. It holds no logic: each row
 * names a function, and a list of switched-off triggers keeps rival versions of an impact from
 * answering the same effect.
 */
#include "base/module.h"

#include "battle/CompetitionSkillTwo/handlers.h"
#include "protocol/effects.h"
#include "protocol/fx_messages.h"

namespace sortie::competition_skill_two {
namespace {

// Event numbers are unique within this table but not across modules: 70 also occurs in
// CompetitionSkillOne. EFFECT_IMPACT_APDS has three rows, and only event 59 is live.
constexpr Registration kRegistrations[] = {
    // trigger, event, occasion, actions
    {22, 81, EffectPlaying(EFFECT_IMPACT_ROCKET), PlayRocketImpact},
    {23, 82, EffectPlaying(EFFECT_IMPACT_HE), PlayHighExplosiveImpact},
    {24, 83, EffectPlaying(EFFECT_IMPACT_AP), PlayArmourPiercingImpact},
    {10, 59, EffectPlaying(EFFECT_IMPACT_APDS), PlaySabotImpact},
    {25, 84, EffectPlaying(EFFECT_IMPACT_APDS), dormant::PlaySabotImpact},
    {11, 63, EffectPlaying(EFFECT_IMPACT_AP), dormant::PlayGenericImpact},
    {11, 64, EffectPlaying(EFFECT_IMPACT_APCR), dormant::PlayGenericImpact},
    {11, 65, EffectPlaying(EFFECT_IMPACT_HE), dormant::PlayGenericImpact},
    {11, 66, EffectPlaying(EFFECT_IMPACT_APDS), dormant::PlayGenericImpact},
    {11, 67, EffectPlaying(EFFECT_IMPACT_HESH), dormant::PlayGenericImpact},
    {11, 68, EffectPlaying(EFFECT_IMPACT_ROCKET), dormant::PlayGenericImpact},
    {11, 69, EffectPlaying(EFFECT_IMPACT_HEAT), dormant::PlayGenericImpact},
    {9, 55, EffectPlaying(EFFECT_IMPACT_HESH), PlaySquashHeadImpact},
    {6, 21, EffectPlaying(EFFECT_IMPACT_HEAT), PlayShapedChargeImpact},
    {7, 35, EffectPlaying(EFFECT_IMPACT_HE), dormant::PlayHighExplosiveImpact},
    {12, 70, EffectPlaying(EFFECT_IMPACT_AP), dormant::PlayArmourPiercingImpact},
    {5, 11, EffectPlaying(EFFECT_IMPACT_APCR), PlayHardCoreImpact},
    {14, 72, EffectPlaying(EFFECT_IMPACT_ROCKET), dormant::PlayRocketImpact},
    {15, 73, EffectPlaying(EFFECT_IMPACT_ROCKET_ALT), PlaySecondRocketImpact},
    {13, 71, EffectPlaying(EFFECT_IMPACT_INFANTRY), PlayInfantryImpact},
    {19, 77, FxMessage(FX_XMAS_HOOK), DispatchSeasonalGift},
    {18, 76, FxMessage(FX_XMAS_GIFT_PLANE), ShowGiftPlane},
    {17, 78, FxMessage(FX_XMAS_GIFT_FALLING), ShowFallingGift},
    {16, 74, FxMessage(FX_XMAS_GIFT_RICOCHET), ShowRicochetGift},
    {21, 80, EffectPlaying(EFFECT_BE_HIT), dormant::PlayArmourPiercingImpactWithLongShake},
    {20, 79, EffectPlaying(EFFECT_IMPACT_AP), dormant::PlayArmourPiercingImpactWithRunUp},
};
// These are trigger numbers, so 11 alone silences seven rows. The list covers exactly the rows
// with dormant functions. EFFECT_BE_HIT has no other row, so nothing here answers it while 21 is
// off.
constexpr int kTriggersOff[] = {25, 11, 7, 12, 14, 21, 20};

}  // namespace

// Names no list of single registrations, so rows are switched off here by whole trigger, and those
// fields keep their defaults.
extern const Module kModule{
    .name = "CompetitionSkillTwo",
    .identity = "3bae721c-68e9-4ea1-bfa9-553ced2b0d44",
    .edition = Edition::kStandard,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
};

}  // namespace sortie::competition_skill_two
