/*
 * Binds the battle's messages and effects to the functions that play them. An effect that starts
 * playing leads to a shot, an impact or a strike's opener, while messages lead to the scenes,
 * popups and marker updates. The exported module carries this table together with the numbers that
 * are switched off.
 */
#include "base/module.h"

#include "battle/CompetitionStatus/laser_cannon.h"
#include "battle/CompetitionStatus/mo_variant.h"
#include "battle/CompetitionStatus/statuses.h"
#include "battle/CompetitionStatus/support_strikes.h"
#include "protocol/effects.h"
#include "protocol/fx_messages.h"

namespace sortie::competition_status {
namespace {

// Trigger and event numbers part ways after row 14, so look a number up in the right column.
// FX_STATUS_GAINED_POPUP has two rows, told apart by triggers 9 and 5.
constexpr Registration kRegistrations[] = {
    // trigger, event, occasion, actions
    {1, 1, FxMessage(FX_STATUS_ADDED), AddStatus},
    {2, 2, FxMessage(FX_STATUS_REMOVED), RemoveStatus},
    {3, 3, FxMessage(FX_RECON_FAILED_SHOW), ShowReconFailed},
    {4, 4, FxMessage(FX_RECON_FAILED_HIDE), HideReconFailed},
    {9, 9, FxMessage(FX_STATUS_GAINED_POPUP), dormant::ShowGainedPopupInPlace},
    {5, 5, FxMessage(FX_STATUS_GAINED_POPUP), ShowGainedPopup},
    {7, 7, FxMessage(FX_STATUS_LOST_POPUP), ShowLostPopup},
    {6, 6, FxMessage(FX_STATUS_ROWS_REBUILD), DrawMarkersAfterGain},
    {8, 8, FxMessage(FX_STATUS_ICON_REMOVE), DrawMarkersAfterLoss},

    {10, 10, EffectPlaying(EFFECT_SHOT_LASER), PlayLaserCannonShot},
    {11, 11, EffectPlaying(EFFECT_IMPACT_LASER), PlayLaserImpact},

    {12, 12, FxMessage(FX_PARATROOP_DROP_SCENE), PlayParatroopDrop},
    {13, 13, EffectPlaying(EFFECT_STRIKE_PARATROOP), OpenParatroopStrike},
    {14, 14, EffectPlaying(EFFECT_STRIKE_MISSILE_RAID), OpenMissileRaidStrike},
    {29, 32, FxMessage(FX_MISSILE_HITS), PlayMissileHits},
    {17, 19, FxMessage(FX_MISSILE_LAUNCH_CUTIN), PlayMissileLaunchCutIn},
    {20, 22, FxMessage(FX_SUPPORT_CALL_BANNER_OLD), dormant::PlaySupportCallBannerOld},
    {20, 23, FxMessage(FX_DIALOGUE_BUBBLE), dormant::PlaySupportCallBannerOld},
    {18, 20, EffectPlaying(EFFECT_STRIKE_ARTILLERY), OpenArtilleryStrike},
    {21, 24, FxMessage(FX_ARTILLERY_HITS), PlayArtilleryHits},
    {19, 21, FxMessage(FX_ARTILLERY_RADIO_CALL), PlayArtilleryRadioCall},
    {23, 26, EffectPlaying(EFFECT_STRIKE_BOMBER), OpenBomberStrike},
    {30, 35, FxMessage(FX_SUPPORT_CALL_BANNER), PlaySupportCallBanner},
    {26, 34, FxMessage(FX_BOMB_HITS), PlayBombHits},
    {25, 28, FxMessage(FX_BOMBER_CUTIN), PlayBomberCutIn},

    {27, 30, FxMessage(FX_MO_VARIANT_CUTIN), PlayMoVariantCutIn},
    {28, 31, EffectPlaying(EFFECT_MO_CUTIN_VARIANT), OpenMoCutInVariant},
};
// Trigger 9 is the in-place popup, which leaves trigger 5 to answer that message. Trigger 20
// stands on two rows, both for the old banner.
constexpr int kTriggersOff[] = {9, 20};
// In the event column 23 is the FX_DIALOGUE_BUBBLE row; in the trigger column it is the bomber
// strike.
constexpr int kRegistrationsOff[] = {23};

}  // namespace

// A const at namespace scope is local to its file unless it is declared extern.
extern const Module kModule{
    .name = "CompetitionStatus",
    .identity = "685a756f-481f-454f-aef9-7ab2800d7510",
    .edition = Edition::kStatus,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
    .registrations_off = kRegistrationsOff,
};

}  // namespace sortie::competition_status
