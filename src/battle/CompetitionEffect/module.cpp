/*
 * Binds the messages of a battle to the handlers that answer them and offers the whole table as
 * one module. A row ties a trigger and an event number to an occasion and an action, and the two
 * lists after it say what is off, by trigger or by event. Control returns through this table while
 * a battle plays: DropHp sends FX_DAMAGE_DIGITS, for instance, and ShowDamageDigits answers it.
 * Changing a row can therefore silence a step in the middle of a chain. Where a message has
 * several rows, the off lists settle which of them answers.
 */
#include "base/module.h"

#include "battle/CompetitionEffect/board.h"
#include "battle/CompetitionEffect/director.h"
#include "battle/CompetitionEffect/duel.h"
#include "battle/CompetitionEffect/hit_feedback.h"
#include "battle/CompetitionEffect/panels.h"
#include "protocol/effects.h"
#include "protocol/fx_messages.h"

namespace sortie::competition_effect {
namespace {

using battle::kObverse;
using battle::kReverse;

// Trigger and event numbers are separate series that overlap, so a number means nothing without
// its column: 305 is the trigger of dormant::PlayOpeningBehindShutters and also the event of
// dormant::ShowStageBannerWithVerdicts. One trigger may have several events, as 179 has 191 for
// FX_HP_DROP and 190 for FX_NATURAL_HP_DOWN, both leading to DropHp. One handler may also serve
// several messages: HighlightAttack answers for the obverse and the reverse side, because it works
// out the side from the unit itself.
constexpr Registration kRegistrations[] = {
    // trigger, event, occasion, actions
    {71, 126, FxMessage(FX_BATTLE_START), StartBattle},
    {3, 3, FxMessage(FX_BATTLE_END), EndBattle},
    {2, 2, FxMessage(FX_UNIT_MOVE), LogUnitMove},
    {228, 240, FxMessage(FX_ROUND_BEGIN), BeginRound},
    {304, 316, FxMessage(FX_UNIT_DEATH), ShowUnitDeath},
    {172, 183, FxMessage(FX_UNIT_DEATH), dormant::ShowUnitDeath},
    {179, 191, FxMessage(FX_HP_DROP), DropHp},
    {196, 208, FxMessage(FX_HP_DROP), dormant::DropHpWithFlyingLabel},
    {317, 329, FxMessage(FX_HP_DROP), dormant::DropHpAsBoardShot},
    {196, 209, FxMessage(FX_NATURAL_HP_DOWN), dormant::DropHpWithFlyingLabel},
    {317, 330, FxMessage(FX_NATURAL_HP_DOWN), dormant::DropHpAsBoardShot},
    {179, 190, FxMessage(FX_NATURAL_HP_DOWN), DropHp},
    {180, 192, FxMessage(FX_HIT_RESULT_MARKER), dormant::MarkHitResult},
    {287, 299, FxMessage(FX_OPENING_SHOW), PlayOpening},
    {305, 317, FxMessage(FX_OPENING_SHOW), dormant::PlayOpeningBehindShutters},
    {306, 318, FxMessage(FX_OPENING_SHOW), dormant::PlaySelfBuiltOpening},
    {134, 143, FxMessage(FX_ACTION_END), EndAction},
    {170, 181, FxMessage(FX_ACTION_BEGIN), LogActionBegin},
    {289, 301, FxMessage(FX_SKIP_PLAYBACK), SkipPlayback},
    {309, 321, FxMessage(FX_BUILD_UNIT_BASES), BuildUnitBases},
    {173, 184, FxMessage(FX_BUILD_UNIT_BASES), dormant::BuildUnitBasesWithEmblems},
    {174, 185, FxMessage(FX_ATTACKER_HIGHLIGHT_OBVERSE), HighlightAttack},
    {178, 189, FxMessage(FX_ATTACKER_HIGHLIGHT_REVERSE), HighlightAttack},
    {175, 186, FxMessage(FX_HIGHLIGHT_RESTORE_OBVERSE), RestoreObverseBases},
    {176, 187, FxMessage(FX_HIGHLIGHT_RESTORE_REVERSE), RestoreReverseBases},
    {307, 319, FxMessage(FX_UNITS_MOVE_IN), MoveUnitsIn},
    {250, 262, FxMessage(FX_UNITS_MOVE_IN), dormant::MoveUnitsInCountingEveryDuel},
    {182, 194, FxMessage(FX_ALLSHOT_RECORD_ATTACK), RecordAllShotAttack},
    {183, 195, FxMessage(FX_ALLSHOT_RECORD_HP_DROP), RecordAllShotHpDrop},
    {184, 196, FxMessage(FX_ALLSHOT_RECORD_DEATH), RecordAllShotDeath},
    // It only totalled the all-shot round's HP drops, and kept the totals nowhere.
    {186, 198, FxMessage(FX_STRAFING_SHOT), DoNothing},
    {185, 197, FxMessage(FX_ALLSHOT_RECORD_MISS), RecordAllShotMiss},
    {288, 300, FxMessage(FX_ROUND_STAGE_BANNER), dormant::ShowStageBannerWithInfo},
    {293, 305, FxMessage(FX_ROUND_STAGE_BANNER), dormant::ShowStageBannerWithVerdicts},
    {200, 212, FxMessage(FX_CLOSEUP_ENTER), CloseUpRouter},
    {189, 201, FxMessage(FX_CLOSEUP_ENTER), dormant::CloseUpRouter},
    {231, 243, FxMessage(FX_CLOSEUP_OBVERSE), CloseUpObverse},
    {233, 245, FxMessage(FX_CLOSEUP_REVERSE), CloseUpReverse},
    {192, 204, FxMessage(FX_CLOSEUP_PICTURE), ShowPictureCloseUp},
    {232, 244, FxMessage(FX_CLOSEUP_REMOVE_OBVERSE), RemoveCloseUp},
    {234, 246, FxMessage(FX_CLOSEUP_REMOVE_REVERSE), RemoveCloseUp},
    {193, 205, FxMessage(FX_CLOSEUP_REMOVE_REVERSE_AT_END), RemoveCloseUpFigure},
    {194, 206, FxMessage(FX_CLOSEUP_STATE_RESET), ReleaseCloseUp},
    {198, 210, FxMessage(FX_UNIT_DESTROYED), dormant::SinkDestroyedUnit},
    {303, 315, FxMessage(FX_UNIT_DESTROYED), dormant::ExplodeDestroyedUnit},
    {199, 211, FxMessage(FX_CLOSEUP_EXIT), CloseUpExitRouter},
    {201, 213, FxMessage(FX_LAYER_FLASH), FlashScreen},
    {206, 218, FxMessage(FX_SPEED_LINES), ShowSpeedLines},
    {214, 226, FxMessage(FX_SPEED_LINES), dormant::ShowSpeedLines},
    {202, 214, FxMessage(FX_DUEL_BG_ANCHOR_LEFT), AnchorBackgroundLeft},
    {203, 215, FxMessage(FX_DUEL_BG_ANCHOR_RIGHT), AnchorBackgroundRight},
    {207, 219, FxMessage(FX_DUEL_BG_SCROLL_LEFT), ScrollBackgroundLeft},
    {208, 220, FxMessage(FX_DUEL_BG_SCROLL_RIGHT), ScrollBackgroundRight},
    {209, 221, FxMessage(FX_DUEL_BG_SLOW_MOVE_RIGHT), DriftBackgroundRight},
    {210, 222, FxMessage(FX_DUEL_BG_SLOW_MOVE_LEFT), DriftBackgroundLeft},
    {211, 223, FxMessage(FX_SPEED_STREAK_RIGHT), dormant::ShowSpeedStreakRight},
    {212, 224, FxMessage(FX_SPEED_STREAK_LEFT), dormant::ShowSpeedStreakLeft},
    {274, 286, FxMessage(FX_DIALOGUE_BUBBLE), DialogueCloseUp},
    {272, 284, FxMessage(FX_DIALOGUE_BUBBLE), dormant::DialogueCloseUp},
    {236, 248, FxMessage(FX_WEAPON_PANEL_OBVERSE), WeaponPanelObverse},
    {235, 247, FxMessage(FX_WEAPON_PANEL_REVERSE), WeaponPanelReverse},
    {237, 249, FxMessage(FX_WEAPON_PANEL_REMOVE_OBVERSE), WeaponPanelRemoveObverse},
    {238, 250, FxMessage(FX_WEAPON_PANEL_REMOVE_REVERSE), WeaponPanelRemoveReverse},
    {239, 251, FxMessage(FX_WEAPON_PANEL_SHOW), WeaponPanelShowRouter},
    {240, 252, FxMessage(FX_WEAPON_PANEL_CLOSE), WeaponPanelCloseRouter},
    {257, 269, FxMessage(FX_AREA_TARGET_GREY), GreyAreaTarget},
    {241, 253, FxMessage(FX_HIDE_AT_BATTLE_END), AddToHideList},
    {282, 294, FxMessage(FX_RICOCHET_PIN), ThrowRicochetPin},
    {227, 239, FxMessage(FX_RICOCHET_PIN), ThrowRicochetPin},
    {283, 295, FxMessage(FX_CRITICAL_DIGITS), ShowCriticalDigits},
    {226, 238, FxMessage(FX_CRITICAL_DIGITS), dormant::ShowWideCriticalDigits},
    {280, 292, FxMessage(FX_DAMAGE_DIGITS), ShowDamageDigits},
    {219, 231, FxMessage(FX_DAMAGE_DIGITS), dormant::ShowWideDamageDigits},
    {279, 291, FxMessage(FX_AREA_DAMAGE_DIGITS), ShowAreaDamageDigits},
    {256, 268, FxMessage(FX_AREA_DAMAGE_DIGITS), dormant::ShowWideAreaDamageDigits},
    {268, 280, FxMessage(FX_FOOTMAN_LOSSES), ShowInfantryLosses},
    {269, 281, FxMessage(FX_FOOTMAN_ICONS_UPDATE), UpdateInfantryIcons},
    {270, 282, FxMessage(FX_UNIT_BASES_RESET), ResetUnitBases},
    {217, 229, FxMessage(FX_BOSS_WARNING), BossWarningBanner},
    {295, 307, FxMessage(FX_SCOUTING_CONTEST), PlayScoutingContest},
    {266, 278, FxMessage(FX_SCOUTING_CONTEST), dormant::PlayScoutingContestWithoutExposure},
    {267, 279, FxMessage(FX_SKILL_AFFIX_STRIP), SkillAffixStrip},
    {273, 285, FxMessage(FX_DUEL_HP_BARS), DropDuelHpBar},
    {285, 297, FxMessage(FX_SCOUT_BAR_FILL), FillScoutBar},
    {286, 298, FxMessage(FX_STATUS_HIT), ShowStatusHit},
    {302, 314, FxMessage(FX_COMBAT_DATA_PANEL), CombatDataPanel},
    {300, 312, FxMessage(FX_COMBAT_DATA_LIST), CombatDataList},
    {299, 311, FxMessage(FX_COMBAT_DATA_DETAIL), CombatDataDetail},
    {290, 302, FxMessage(FX_TERRAIN_STATUS_ADDED), NoteTerrainStatus},
    {294, 306, FxMessage(FX_TERRAIN_STATUS_REMOVED), ForgetTerrainStatus},
    {296, 308, FxMessage(FX_TERRAIN_ARROWS), DrawTerrainMarkers},
    {253, 265, FxMessage(FX_VOICE_PRELOAD), dormant::PreloadBattleVoices},
    {254, 266, FxMessage(FX_VOICE_UNLOAD), UnloadBattleVoices},
    {258, 270, FxMessage(FX_RELAY), SteppedRelay},
    {259, 271, FxMessage(FX_BATTLE_TEARDOWN), TearDownBattle},
    {298, 310, FxMessage(FX_EXPOSURE_UPDATE), UpdateExposureBar},
    {297, 309, FxMessage(FX_EXPOSURE_BARS_BUILD), BuildExposureBars},
    {311, 323, FxMessage(FX_SKY_CLOSEUP_UP_OBVERSE), SkyCloseUp<kObverse, Row::kUpper>},
    {312, 324, FxMessage(FX_SKY_CLOSEUP_UP_REVERSE), SkyCloseUp<kReverse, Row::kUpper>},
    {313, 325, FxMessage(FX_SKY_CLOSEUP_MID_OBVERSE), SkyCloseUp<kObverse, Row::kMiddle>},
    {314, 326, FxMessage(FX_SKY_CLOSEUP_MID_REVERSE), SkyCloseUp<kReverse, Row::kMiddle>},
    {315, 327, FxMessage(FX_SKY_CLOSEUP_DOWN_OBVERSE), SkyCloseUp<kObverse, Row::kLower>},
    {316, 328, FxMessage(FX_SKY_CLOSEUP_DOWN_REVERSE), SkyCloseUp<kReverse, Row::kLower>},
    {69, 77, EffectPlaying(EFFECT_HURT_FRAMES), dormant::PlayHurtFrames},
    {301, 313, GlobelParamInit(), CombatDataDefaults},
    {181, 193, GlobelParamInit(), InitBattleGlobals},
};

// These are trigger numbers, so one entry covers all rows of its trigger: 196 stands for events
// 208 and 209. Every trigger with a dormant handler is listed, and so are 227, a second row for
// ThrowRicochetPin beside the active 282, and 186, which does nothing. FX_UNIT_DESTROYED has no
// active row left, as 198 and 303 are both here. To bring an older form back, take its trigger out
// and put the present one in; otherwise two handlers would answer FX_OPENING_SHOW, for example.
constexpr int kTriggersOff[] = {180, 305, 306, 173, 250, 266, 288, 293, 172, 69,  196, 317, 256,
                                219, 226, 227, 186, 272, 189, 198, 303, 214, 211, 212, 253};
// These are event numbers, which switch off one row and leave the rest of its trigger alone: with
// 190 off, trigger 179 still answers FX_HP_DROP through event 191. The number 209 is also the
// trigger of DriftBackgroundRight, which is not meant here. Together the three are all the rows of
// FX_NATURAL_HP_DOWN, so that message stays unanswered in this table even if trigger 196 or 317 is
// turned on again.
constexpr int kRegistrationsOff[] = {209, 330, 190};

// Neither 67 nor 68 occurs in the trigger column above, so these two have an action but no event
// or occasion that would start it. PlayEmptyAttack only opens and closes a queue scope.
constexpr Trigger kUnregistered[] = {{67, dormant::PlayEmptyAttack}, {68, DoNothing}};

}  // namespace

// The extern is needed, because a const object at namespace scope otherwise has internal linkage
// and other source files could not link to it. The designated initializers must keep the order in
// which Module declares its members. The arrays they name have static storage, so they last as
// long as the module does.
extern const Module kModule{
    .name = "CompetitionEffect",
    .identity = "38a36b33-1387-4399-a7fe-44116daeace6",
    .edition = Edition::kStandard,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
    .registrations_off = kRegistrationsOff,
    .unregistered = kUnregistered,
};

}  // namespace sortie::competition_effect
