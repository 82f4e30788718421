/*
 * Binds effects and messages of the battle to the functions that draw the MO skills, the air
 * fights and the paratroop drop. A row of kRegistrations ties an occasion to the function that
 * answers it, and kModule hands the table out together with the triggers that are switched off.
 * Scenes also reach one another this way: the older air fights send FX_FIGHT_CLOUDS_START, and the
 * table leads it to StartFightClouds. Where several rows share an occasion, kTriggersOff settles
 * which of them are left to answer.
 */
#include "base/module.h"

#include "battle/CompetitionShenWu/air_fight.h"
#include "battle/CompetitionShenWu/mo_skills.h"
#include "protocol/effects.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"

namespace sortie::competition_shen_wu {
namespace {

// Called through the GlobelParamInit row at the end of the table. PlayMoMachineCannonHits builds
// its stage from AOE_HIT_RESULT, so that global needs a value before a skill sets one.
void InitMoGlobals() {
  global::MO_DIALOGUE_TIME.Init(3500);
  global::MO_DAMAGE_X.Init(0);
  global::MO_DAMAGE_Y.Init(0);
  global::AOE_HIT_RESULT.Init("");
}

// Triggers and events are numbered apart, and one trigger may have several events: 29 appears
// twice, with events 34 and 35, and starts the same fight from two effects. The rows are not in
// numerical order.
constexpr Registration kRegistrations[] = {
    // trigger, event, occasion, actions
    {1, 1, EffectPlaying(EFFECT_MO_SPECIAL_ATTACK), OpenMoSpecialAttack},
    {13, 13, EffectPlaying(EFFECT_MO_MACHINE_CANNON), dormant::OpenMoMachineCannon},
    {27, 32, EffectPlaying(EFFECT_MO_MACHINE_CANNON), OpenMoMachineCannon},
    {19, 24, EffectPlaying(EFFECT_MO_TWIN_CANNON), OpenMoTwinCannon},
    {26, 31, EffectPlaying(EFFECT_MO_STATUS_CAST), OpenMoStatusCast},
    {10, 10, FxMessage(FX_MO_STATUS_CAST_CUTIN), PlayMoStatusCastCutIn},
    {14, 15, FxMessage(FX_MO_MACHINE_CANNON_CUTIN), PlayMoMachineCannonCutIn},
    {2, 2, FxMessage(FX_MO_SPECIAL_ATTACK_CUTIN), PlayMoSpecialAttackCutIn},
    {20, 25, FxMessage(FX_MO_TWIN_CANNON_CUTIN), PlayMoTwinCannonCutIn},
    {21, 26, FxMessage(FX_MO_TWIN_CANNON_BARRAGE), PlayMoTwinCannonBarrage},
    {4, 4, FxMessage(FX_MO_DIALOGUE_BANNER), PlayMoDialogueBanner},
    {6, 6, FxMessage(FX_MO_SPEED_LINES_RIGHT), SweepSpeedLinesRight},
    {8, 8, FxMessage(FX_MO_SPEED_LINES_LEFT), SweepSpeedLinesLeft},
    {9, 9, FxMessage(FX_MO_LAYER_REMOVE), RemoveMoLayer},
    {12, 12, FxMessage(FX_MO_DAMAGE_NUMBERS), ShowMoDamage},
    {18, 23, FxMessage(FX_MO_AOE_DAMAGE_NUMBERS), ShowPanelDamage},
    {17, 22, FxMessage(FX_AOE_TARGET_PANEL), BuildAreaPanel},
    {41, 47, FxMessage(FX_MO_MISS), dormant::ShowMoMissLoggingTarget},
    {42, 48, FxMessage(FX_MO_MISS), ShowMoMiss},
    {24, 29, FxMessage(FX_MO_MISS), dormant::ShowMoMissOnAnchor},
    {7, 7, EffectPlaying(EFFECT_MO_SPECIAL_ATTACK_HIT), NoteMoHit},
    {15, 18, EffectPlaying(EFFECT_MO_MACHINE_CANNON_HIT), NoteMoHit},
    {23, 28, EffectPlaying(EFFECT_MO_TWIN_CANNON_HIT), NoteMoHit},
    {16, 19, FxMessage(FX_MO_MACHINE_CANNON_HITS), PlayMoMachineCannonHits},
    {11, 11, FxMessage(FX_MO_SPECIAL_ATTACK_HITS), PlayMoSpecialAttackHits},
    {22, 27, FxMessage(FX_MO_TWIN_CANNON_HITS), dormant::PlayMoTwinCannonHitsSingleSalvo},
    {25, 30, FxMessage(FX_MO_TWIN_CANNON_HITS), PlayMoTwinCannonHits},

    // The air fight.
    {28, 33, FxMessage(FX_DOGFIGHT_SCENE), PlayDogfightScene},
    {35, 41, EffectPlaying(EFFECT_STRIKE_CLOUD_SCENE), dormant::PlayCloudStrafeScene},
    {29, 34, EffectPlaying(EFFECT_MO_SPECIAL_ATTACK), dormant::PlayMaskedAirFight},
    {29, 35, EffectPlaying(EFFECT_STRIKE_AIR_FIGHT), dormant::PlayMaskedAirFight},
    {38, 44, EffectPlaying(EFFECT_STRIKE_AIR_FIGHT), OpenAirFightStrike},
    {36, 42, FxMessage(FX_AIRFIGHT_DAMAGE_NUMBERS), ShowAirFightDamageNumbers},
    {37, 43, FxMessage(FX_AIRFIGHT_MISS), ShowAirFightMiss},
    {30, 36, FxMessage(FX_HIT_CLOUDS_SHOW), ShowHitClouds},
    {31, 37, FxMessage(FX_HIT_CLOUDS_CLEAR), ClearHitClouds},
    {32, 38, FxMessage(FX_FIGHT_CLOUDS_START), StartFightClouds},
    {33, 39, FxMessage(FX_FIGHT_CLOUDS_STOP), StopFightClouds},
    {34, 40, EffectPlaying(EFFECT_SHOT_APDS), dormant::PlayPilotCardAirFight},
    {40, 46, FxMessage(FX_PARATROOP_DROP_SCENE), dormant::PlayParatroopDropOld},
    {39, 45, EffectPlaying(EFFECT_SHOT_APDS), dormant::OpenParatroopStrikeOld},

    {5, 5, GlobelParamInit(), InitMoGlobals},
};
// These are trigger numbers, from the first column, not event numbers. They cover exactly the rows
// that call dormant functions, and 29 switches off both of its rows. FX_MO_MISS shows the need:
// with 41 and 24 off, 42 alone answers it, while dropping one from the list would have two
// functions answer the same miss.
constexpr int kTriggersOff[] = {13, 41, 24, 22, 35, 29, 34, 40, 39};

}  // namespace

// A const at namespace scope is private to its source file by default; extern makes this one
// visible to the rest of the program.
extern const Module kModule{
    .name = "CompetitionShenWu",
    .identity = "6b910040-50e4-403e-b940-a019038796ce",
    .edition = Edition::kStandard,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
};

}  // namespace sortie::competition_shen_wu
