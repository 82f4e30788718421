/*
 * Ties the module's playback functions to the occasions on which they run, and exports the result
 * as one constant table. Each row gives a trigger number, an event number, an occasion and the
 * function to call. Several rows answer the same occasion with rival versions of an effect, and
 * the two lists of switched-off numbers decide which of them stay live. The one piece of logic
 * here fills the shared playback values with defaults, and it is itself a row in the table. To
 * change which version plays, the rows and both lists have to be read together.
 */
#include "base/module.h"

#include "battle/CompetitionSkillOne/block_marker.h"
#include "battle/CompetitionSkillOne/cut_ins.h"
#include "battle/CompetitionSkillOne/dormant/older_infantry.h"
#include "battle/CompetitionSkillOne/dormant/older_shots.h"
#include "battle/CompetitionSkillOne/ground_shell_shots.h"
#include "battle/CompetitionSkillOne/infantry.h"
#include "battle/CompetitionSkillOne/shell_shots.h"
#include "protocol/effects.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"

namespace sortie::competition_skill_one {
namespace {

// What a reader sees until the first battle starts and sets the working values.
void InitShotPlaybackDefaults() {
  // Runs through the last row of the table, on GlobelParamInit, so that these globals hold a value
  // before any shot has written to them.
  global::SHOT_TYPE_STEP.Init(0);
  global::MISSILE_FLY_TIME.Init(0);
  global::BATTLE_EFFECT_TYPE.Init("");
  global::ADD_EFFECT_TYPE.Init("");
  global::ROLL_EFFECT_TIME.Init(0);
  global::FACE_SHOT_SPEED.Init(0);
  global::ONE_SCREEN_ROUND.Init(0);
  // The one default here that is neither zero nor empty.
  global::COMMON_CANNON_TIME.Init(200);
}

// A trigger with several events takes one row for each and repeats its first number, as 67 does
// for seven shells. The second number is unique within the table, which lets kRegistrationsOff
// name a single row. Before adding a row, look for others with the same occasion: EFFECT_SHOT_AP
// has five, and only event 183 belongs to a trigger that is left on. A second live row would give
// the same shot two handlers.
constexpr Registration kRegistrations[] = {
    {111, 189, EffectPlaying(EFFECT_SHOT_ROCKET), PlayRocketShot},
    {103, 182, EffectPlaying(EFFECT_SHOT_HE), PlayHighExplosiveShot},
    {104, 183, EffectPlaying(EFFECT_SHOT_AP), PlayArmourPiercingShot},
    {105, 184, EffectPlaying(EFFECT_SHOT_APDS), PlaySabotShot},

    {67, 129, EffectPlaying(EFFECT_SHOT_AP), dormant::PlayShellShotGenericOld},
    {67, 130, EffectPlaying(EFFECT_SHOT_APCR), dormant::PlayShellShotGenericOld},
    {67, 131, EffectPlaying(EFFECT_SHOT_HE), dormant::PlayShellShotGenericOld},
    {67, 132, EffectPlaying(EFFECT_SHOT_APDS), dormant::PlayShellShotGenericOld},
    {67, 133, EffectPlaying(EFFECT_SHOT_HESH), dormant::PlayShellShotGenericOld},
    {67, 134, EffectPlaying(EFFECT_SHOT_ROCKET), dormant::PlayShellShotGenericOld},
    {67, 135, EffectPlaying(EFFECT_SHOT_HEAT), dormant::PlayShellShotGenericOld},
    {90, 164, EffectPlaying(EFFECT_SHOT_APDS), dormant::PlaySabotShotOld},
    {62, 112, EffectPlaying(EFFECT_SHOT_HESH), PlaySquashHeadShot},
    {107, 185, EffectPlaying(EFFECT_SHOT_HEAT), PlayShapedChargeShot},
    {91, 165, EffectPlaying(EFFECT_SHOT_APCR), PlayHardCoreShot},
    {56, 70, FxMessage(FX_BLACK_BACKDROP), CreateBlackBackdrop},
    {89, 163, EffectPlaying(EFFECT_SHOT_GROUND_ROCKET), PlayGroundRocketShot},

    {83, 153, FxMessage(FX_INFANTRY_VARIANT_5), dormant::PlayRocketeersOld},
    {83, 151, EffectPlaying(EFFECT_INFANTRY_ATTACK), dormant::PlayRocketeersOld},
    {82, 154, FxMessage(FX_INFANTRY_VARIANT_4), dormant::PlayBugsOld},
    {82, 150, EffectPlaying(EFFECT_INFANTRY_ATTACK), dormant::PlayBugsOld},
    {81, 155, FxMessage(FX_INFANTRY_VARIANT_3), dormant::PlayBirdsOld},
    {81, 149, EffectPlaying(EFFECT_INFANTRY_ATTACK), dormant::PlayBirdsOld},
    {80, 156, FxMessage(FX_INFANTRY_VARIANT_2), dormant::PlayBatsOld},
    {80, 148, EffectPlaying(EFFECT_INFANTRY_ATTACK), dormant::PlayBatsOld},
    {85, 158, FxMessage(FX_INFANTRY_VARIANT_1), PlayInfantryAttack},
    {85, 159, EffectPlaying(EFFECT_INFANTRY_ATTACK), PlayInfantryAttack},
    {74, 157, FxMessage(FX_INFANTRY_VARIANT_1), dormant::PlayGrenadiersOld},
    {74, 142, EffectPlaying(EFFECT_INFANTRY_ATTACK), dormant::PlayGrenadiersOld},
    {84, 152, EffectPlaying(EFFECT_INFANTRY_ATTACK), dormant::DispatchInfantryAttack},

    {46, 52, FxMessage(FX_CUTIN_AIM_FIRE), DispatchAimFireCutIn},
    {47, 53, FxMessage(FX_CUTIN_AIM_FIRE_OBVERSE), PlayAimFireCutInObverse},
    {48, 54, FxMessage(FX_CUTIN_AIM_FIRE_REVERSE), PlayAimFireCutInReverse},
    {79, 147, FxMessage(FX_CUTIN_AIM_FIRE_NO_AIM_OBVERSE), PlayAimFireCutInObverseNoAim},
    {75, 143, FxMessage(FX_CUTIN_AIM_FIRE_NO_AIM_REVERSE), PlayAimFireCutInReverseNoAim},
    {70, 138, FxMessage(FX_CUTIN_ROCKET_LAUNCH), DispatchRocketCutIn},
    {71, 139, FxMessage(FX_CUTIN_ROCKET_LAUNCH_REVERSE), PlayRocketCutInReverse},
    {72, 140, FxMessage(FX_CUTIN_ROCKET_LAUNCH_OBVERSE), PlayRocketCutInObverse},
    {50, 57, FxMessage(FX_CUTIN_FACE_CLOSEUP), DispatchFaceCloseUp},
    {63, 113, FxMessage(FX_CUTIN_FACE_CLOSEUP_OBVERSE), PlayFaceCloseUpObverse},
    {64, 114, FxMessage(FX_CUTIN_FACE_CLOSEUP_REVERSE), PlayFaceCloseUpReverse},
    {86, 160, FxMessage(FX_CUTIN_HOWITZER), DispatchHowitzerCutIn},
    {87, 161, FxMessage(FX_CUTIN_HOWITZER_REVERSE), PlayHowitzerCutInReverse},
    {88, 162, FxMessage(FX_CUTIN_HOWITZER_OBVERSE), PlayHowitzerCutInObverse},

    {96, 170, EffectPlaying(EFFECT_SHOT_AP_APCR), dormant::PlayPiercingShotOld},
    {100, 177, EffectPlaying(EFFECT_SHOT_AP_APCR), dormant::PlayFlakShotOld},
    {100, 178, EffectPlaying(EFFECT_SHOT_AP), dormant::PlayFlakShotOld},
    {101, 179, EffectPlaying(EFFECT_SHOT_AP_APCR), dormant::PlayBombShotOld},
    {101, 180, EffectPlaying(EFFECT_SHOT_AP), dormant::PlayBombShotOld},
    {93, 171, EffectPlaying(EFFECT_SHOT_AP_APCR), dormant::PlayCannonShotOld},
    {93, 167, EffectPlaying(EFFECT_SHOT_AP), dormant::PlayCannonShotOld},
    {92, 173, EffectPlaying(EFFECT_SHOT_AP_APCR), dormant::PlayAirRocketShotOld},
    {92, 166, EffectPlaying(EFFECT_SHOT_AP), dormant::PlayAirRocketShotOld},
    {97, 172, FxMessage(FX_SKY_BG_CREATE), dormant::BuildStreakingSky},
    {94, 168, FxMessage(FX_SKY_BG_CREATE), dormant::BuildTiledSky},
    {98, 174, FxMessage(FX_SKY_BG_SPEED_UP), DoNothing},
    {95, 169, FxMessage(FX_SKY_BG_REMOVE), dormant::RemoveSkyBackground},

    {76, 144, FxMessage(FX_BLOCK_HIT_MARKER_ON_UNIT), ShowBlockHitMarkerOnUnit},
    {77, 145, FxMessage(FX_BLOCK_HIT_MARKER_AT_POINT), ShowBlockHitMarkerAtPoint},
    {8, 8, GlobelParamInit(), InitShotPlaybackDefaults},
};
// These are first-column numbers, so one entry covers every row of that trigger. Every trigger
// that leads to a dormant function is listed, and so is 98, which does nothing. This leaves no
// live row here for the FX_SKY_BG messages or for EFFECT_SHOT_AP_APCR. Taking 67 out would bring
// back seven rows at once, each beside a newer handler for the same shell.
constexpr int kTriggersOff[] = {67,  90,  83, 82, 81, 80, 74, 84, 96,
                                100, 101, 93, 92, 97, 94, 98, 95};
// These are second-column numbers, each naming a single row. Event 158 is the one whose trigger,
// 85, is still on: it drops the FX_INFANTRY_VARIANT_1 message while event 159 goes on answering
// EFFECT_INFANTRY_ATTACK. The other nine belong to triggers that are already off, so taking such a
// trigger out of the list above would not revive these rows by itself.
constexpr int kRegistrationsOff[] = {151, 150, 149, 148, 158, 142, 178, 180, 167, 166};
// Trigger 106 has no event and no occasion, so it cannot be a row of the main table and is listed
// apart.
constexpr Trigger kUnregistered[] = {{106, DoNothing}};

}  // namespace

// A namespace-level const is private to its source file by default; extern is what lets other
// files link to this one. The lists are passed separately from the rows, so a number in them has
// to be kept in step with the table by hand.
extern const Module kModule{
    .name = "CompetitionSkillOne",
    .identity = "48a5e0c9-4d2c-4786-bd1b-bdfa16a29d88",
    .edition = Edition::kComplete,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
    .registrations_off = kRegistrationsOff,
    .unregistered = kUnregistered,
};

}  // namespace sortie::competition_skill_one
