/*
 * Ties effects and FX messages to the functions that answer them and offers the table as kModule.
 * A row holds a trigger id, a registration id, a condition and a handler, and rows may share a
 * trigger, as 100 and 101 share 66. The lists after the table switch rows off by one id or the
 * other, so a row can stand here without running.
 */
#include "base/module.h"

#include "battle/AirCraft/attack_shots.h"
#include "battle/AirCraft/reactions.h"
#include "protocol/effects.h"
#include "protocol/fx_messages.h"

namespace sortie::aircraft {
namespace {

// No module sends it, and it shows nothing.
constexpr FxMessageId FX_IDLE_SHOT{20032};

// The general shot stands before the reaction that shares its effect id: the reaction starts at the
// hit moment that the shot works out.
constexpr Registration kRegistrations[] = {
    {45, 66, FxMessage(FX_SKY_BG_CREATE), BuildSkyBackground},
    {47, 67, FxMessage(FX_SKY_BG_SPEED_UP), SpeedUpClouds},
    {48, 68, FxMessage(FX_SKY_BG_REMOVE), RemoveSkyBackground},

    {49, 69, EffectPlaying(EFFECT_SHOT_AP_APCR), PlayPiercingAttackShot},
    {62, 94, EffectPlaying(EFFECT_GENERAL_SHOT), PlayGeneralAttackShot},
    {64, 97, EffectPlaying(EFFECT_SHOT_AP_APCR), dormant::PlayFighterGunShot},
    {64, 98, EffectPlaying(EFFECT_SHOT_AP), dormant::PlayFighterGunShot},
    {66, 100, EffectPlaying(EFFECT_SHOT_FROM_AIRCRAFT), PlayAircraftAttackShot},
    {66, 101, EffectPlaying(EFFECT_SHOT_AP), PlayAircraftAttackShot},

    {50, 72, EffectPlaying(EFFECT_BE_HIT), PlayBeHitReaction},
    {63, 96, EffectPlaying(EFFECT_GENERAL_SHOT), PlayBeHitReaction},
    {65, 99, EffectPlaying(EFFECT_BE_HIT), dormant::PlayBeHitReaction},
    {68, 104, EffectPlaying(EFFECT_BE_HIT_ALT), PlayBeHitReaction},
    {73, 109, FxMessage(FX_IDLE_SHOT), DoNothing},
    {55, 79, FxMessage(FX_UNIT_DESTROYED), PlayUnitDestroyed},
    {44, 65, FxMessage(FX_ROUND_STAGE_BANNER), PlayRoundStageBanner},
    {41, 61, FxMessage(FX_STRAFING_SHOT), PlayStrafingShot},
    {72, 108, FxMessage(FX_HIT_RESULT_MARKER), PlayHitResultMarker},

    {74, 110, EffectPlaying(EFFECT_SHOT_ROCKET), dormant::PlayGeneralRocketShot},

    {69, 105, FxMessage(FX_FIELD_HEIGHTS), AnswerFieldHeights},
};
// Matched against the first number of a row. Together the three ids cover the rows with dormant
// handlers; with 65 on, EFFECT_BE_HIT would get a second reaction beside that of trigger 50.
constexpr int kTriggersOff[] = {74, 64, 65};
// Matched against the second number: 101 drops one condition of trigger 66 and leaves 100 on.
constexpr int kRegistrationsOff[] = {98, 101};
// Trigger 46 has a handler but no row in the table.
constexpr Trigger kUnregistered[] = {{46, DoNothing}};

}  // namespace

// A const at namespace scope is private to its source file unless it is declared `extern`.
extern const Module kModule{
    .name = "AirCraft",
    .identity = "c1a05ce9-0088-43e5-aaf8-1fbf37726f4d",
    .edition = Edition::kStandard,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
    .registrations_off = kRegistrationsOff,
    .unregistered = kUnregistered,
};

}  // namespace sortie::aircraft
