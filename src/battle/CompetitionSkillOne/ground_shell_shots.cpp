/*
 * Plays the shots of four ground weapons, whose looks are constants and whose stages are handed to
 * a common player. A duel opens, fires either the weapon's own projectile or, at an aircraft, a
 * barrage, and passes the arrival time on to the turn toward the defender and to the ending. The
 * squash head and the ground rocket can hit several targets, so their duels first ask whether this
 * shot leads, and stop there if it doesn't. A black backdrop is built here as well.
 */
#include "battle/CompetitionSkillOne/ground_shell_shots.h"

#include "battle/shots/laser.h"
#include "battle/shots/rocket_duel.h"
#include "protocol/params.h"

namespace sortie::competition_skill_one {
namespace {

using namespace battle::shots;

// Squash head and shaped charge stop inside the screen.
constexpr Course kShortCourse{
    .end_inset = 200000, .short_end = {-260000, 0}, .dust = {-180000, 180000}};

constexpr FlatShot kSquashHead{
    .gun = {.sound = "fire_hesh", .flash = {"openfire_suijia", 80}, .shell = "flycannon_suijia"},
    .muzzle_inset = 400000,
    .shell_inset = 260000,
    .decorations = {.reference_picture = "pdck-004",
                    .ballistic_cap = {74000, 0},
                    .piercing_cap = {32000, 0},
                    .tracer = {82000, 0},
                    .heeds_build = true},
    .course = kShortCourse,
    .spark = "sjd-001",
};

constexpr FlatShot kShapedCharge{
    .gun = {.sound = "fire_heat", .flash = {"openfire_pojia", 80}, .shell = "flycannon_pojia"},
    .muzzle_inset = 550000,
    .shell_inset = 260000,
    .decorations = {"pdck-002", {123000, 22000}, {73000, 22000}, {138000, 22000}, 90},
    .course = kShortCourse,
    .spark = "pjd-001",
};

constexpr FlatShot kHardCore{
    .gun = {.sound = "fire_apcr", .flash = {"openfire_yingxin", 80}, .shell = "flycannon_yingxin"},
    .muzzle_inset = 470000,
    .shell_inset = 260000,
    .decorations = {"pdck-006", {217000, 58000}, {177000, 58000}, {217000, 58000}, 90},
    .course = {.short_end = {-990000, 0},
               .dust = {-565000, 180000},
               .hit_lag = 100,
               .short_lag = 0},
    .chase = Turns::kEarly,
    .rest = -200,
    .spark = "yxd-001",
};

// Offsets from the arrival, mostly negative because the events come before it: with an arrival at
// 5000, the hit is at 4200 and the end at 4400. In all three endings the block marker falls on the
// hit moment, so change the two together.
constexpr DuelEnding kHardCorePasses{.close_up = -1100,
                                     .hit_moment = -800,
                                     .end_time = -600,
                                     .step_duration = -500,
                                     .block_marker = -800};
// Each time is 150 later than in the ending for a strike.
constexpr DuelEnding kHardCoreFallsShort{.close_up = -350,
                                         .hit_moment = -150,
                                         .end_time = -50,
                                         .step_duration = 150,
                                         .block_marker = -150};
constexpr DuelEnding kHardCoreStrikes{.close_up = -500,
                                      .hit_moment = -300,
                                      .end_time = -200,
                                      .step_duration = 0,
                                      .block_marker = -300};

// At an aircraft, all four fire the same barrage of rockets.
Millis FireAtAircraft(const Shot& shot, double muzzle_inset, Millis fire) {
  return FireBarrage(
      shot, {.flash = "openfire_huojian", .muzzle_inset = muzzle_inset, .high_shift = 0}, fire);
}

void EndDuel(const Shot& shot, Millis arrival, const DuelEnding& strike) {
  TurnToDefender(shot, arrival, Turns::kAll);
  // At an aircraft the barrage's ending is used whatever the result. Otherwise the result decides,
  // and `strike` is the weapon's own ending for a hit.
  CloseDuel(shot, arrival, shot.at_aircraft ? kBarrageEnding : ShellEnding(shot, strike));
}

// The removal of the sky is left to the caller, because an area attack has already cued it before
// its duel opens.
void PlayFlatDuel(const Shot& shot, const FlatShot& look, SkyRemoval sky_removal) {
  const Millis fire = OpenGroundDuel(shot, {.sky_removal = sky_removal});
  const Millis arrival = shot.at_aircraft ? FireAtAircraft(shot, look.muzzle_inset, fire)
                                          : FireFlatShot(shot, look, fire);
  EndDuel(shot, arrival, kShellStrikes);
}

// One duel stands for all the targets of an area attack, but every target clears the sky. Returns
// whether this shot is the one that shows it.
bool LeadsAreaDuel(const Shot& shot) {
  // Cued before the check, so that it also happens for the shots that return early.
  Cue(0, FX_SKY_BG_REMOVE);
  shot.Trace(shot.follows_up ? "AOE===TRUE" : "AOE===FALSE");
  if (shot.follows_up) {
    // A follow-up only settles its own outcome. The targets are recorded by the leading shot
    // alone, so they are not recorded again for each target.
    SettleFollowUp(shot);
    return false;
  }
  RecordAreaTargets();
  return true;
}

void SquashHeadDuel(const Shot& shot) {
  if (LeadsAreaDuel(shot)) PlayFlatDuel(shot, kSquashHead, SkyRemoval::kNever);
}

void ShapedChargeDuel(const Shot& shot) { PlayFlatDuel(shot, kShapedCharge, SkyRemoval::kFirst); }

DuelEnding HardCoreEnding(const Shot& shot) {
  // Tested first, so a shot that falls short ends that way even at an aircraft. The other duels
  // here give the aircraft precedence.
  if (shot.result == kFar) return kHardCoreFallsShort;
  if (shot.at_aircraft) return kBarrageEnding;
  return shot.FliesPast() ? kHardCorePasses : kHardCoreStrikes;
}

// Unlike the other three, it drifts and turns to the defender in early turns only, and it can fire
// a beam in place of the shell.
void HardCoreDuel(const Shot& shot) {
  const Millis fire = OpenGroundDuel(shot, {.drift = Turns::kEarly});
  const Millis arrival = shot.at_aircraft ? FireAtAircraft(shot, kHardCore.muzzle_inset, fire)
                                          : FireShellOrBeam(shot, kHardCore, fire);
  TurnToDefender(shot, arrival, Turns::kEarly);
  CloseDuel(shot, arrival, HardCoreEnding(shot));
}

void GroundRocketDuel(const Shot& shot) {
  // Has to come before the opening, or each target of the area attack would open a duel of its
  // own.
  if (!LeadsAreaDuel(shot)) return;
  TraceEffectType(shot);
  const Millis fire = OpenGroundDuel(shot, {.sky_removal = SkyRemoval::kNever});
  const Millis arrival = shot.at_aircraft ? FireAtAircraft(shot, kLauncherInset, fire)
                                          : FireRocketPair(shot, kRocketBoardShot.shell, fire);
  EndDuel(shot, arrival, kRocketStrikes);
}

}  // namespace

void PlaySquashHeadShot() {
  // Shell and spark come from the duel's constant, so that all three stages show the same round.
  constexpr Attack kAttack{
      .board = BoardShot{kSquashHead.gun.shell, kSquashHead.spark},
      .feature =
          FeatureShot{
              .shell = kSquashHead.gun.shell, .spark = kSquashHead.spark, .fires_together = true},
      .duel = SquashHeadDuel,
  };
  const auto trace = [](const Shot& shot) {
    TraceEffectType(shot);
    TraceUnits(shot);
  };
  PlayShot(ForAnyAttacker(kSquashHead.gun.flash.frames, kAttack, "开始播放技能_碎甲", trace));
}

void PlayShapedChargeShot() {
  // The board and feature stages reuse the duel's shell and spark; only the lift of the flash is
  // set for the board alone.
  constexpr Attack kAttack{
      .board =
          BoardShot{
              .shell = kShapedCharge.gun.shell, .spark = kShapedCharge.spark, .flash_lift = 29000},
      .feature = FeatureShot{kShapedCharge.gun.shell, kShapedCharge.spark},
      .duel = ShapedChargeDuel,
  };
  const auto trace = [](const Shot& shot) {
    TraceUnits(shot);
    shot.Trace(Concat("hit_result===", param::hit_result.String()));
  };
  PlayShot(ForAnyAttacker(kShapedCharge.gun.flash.frames, kAttack, "开始播放技能_破甲", trace));
}

void PlayHardCoreShot() {
  constexpr Attack kAttack{
      .board = BoardShot{.shell = kHardCore.gun.shell, .spark = kHardCore.spark, .rest = 100},
      .feature = FeatureShot{kHardCore.gun.shell, kHardCore.spark},
      .duel = HardCoreDuel,
  };
  PlayShot(ForAnyAttacker(kHardCore.gun.flash.frames, kAttack, kPiercingLogTitle));
}

void PlayGroundRocketShot() {
  // Not a constant like the others, because the log is switched on afterwards. The change is made
  // on the copy, and it relies on the feature having been set here.
  Attack attack{.board = kRocketBoardShot, .feature = kBlastFeatureShot, .duel = GroundRocketDuel};
  attack.feature->writes_log = true;
  PlayShot(ForAnyAttacker("openfire_liezhihuojian", attack, kBlastLogTitle));
}

void CreateBlackBackdrop() {
  // Anchored and placed at the lower left corner, so that the screen's width and height cover it
  // exactly.
  Layer(0, kBlackBackdrop, battle::kImageBase, "IC_014", ScreenWidth(), ScreenHeight())
      .Anchor(0, 0)
      .Pos(0, 0);
}

}  // namespace sortie::competition_skill_one
