// Two forerunners of the sabot's shot. Neither knows aircraft or area attacks.
#include "battle/CompetitionSkillOne/ground_shell_shots.h"
#include "battle/CompetitionSkillOne/sabot_duel.h"
#include "battle/close_up.h"
#include "battle/shots/laser.h"
#include "battle/shots/weapon.h"
#include "host/texts.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_skill_one::dormant {
namespace {

using namespace battle;
using namespace battle::shots;

constexpr BoardShot kGenericBoardShot{.shell = kSabotGun.shell,
                                      .spark = kSabotSpark,
                                      .rest = 100,
                                      .barrel_scale = 80,
                                      .hurried = true};
constexpr FeatureShot kGenericFeatureShot{
    .shell = kSabotGun.shell, .spark = "cjdt-001", .flash = "openfire_pojia"};

// Leaves alone what the last shot left, but for `HIT_TIME`, and reads no result and no skill.
Shot BeginGenericShot() {
  global::HIT_TIME.Set(0);
  CommonLog("开始播放技能");
  LogPlayData();
  CloneAllMessageParam();

  const Unit attacker = param::source_role.Int();
  return {
      .attacker = attacker,
      .target = param::target_role.Int(),
      .side = SideOf(attacker),
      .ricochets = param::Ricochet_Bool.Bool(),
      .traced = true,
      .silent = true,
  };
}

// Nothing bounces off here, and the defender is the shot's own target, not the main one.
void GenericDuel(Shot shot) {
  shot.ricochets = false;
  // A copy, because the inset and the chase are changed for this duel only and the constant serves
  // other shots too.
  FlatShot look = kSabotFlatShot;
  look.muzzle_inset = 400000;
  look.chase = Turns::kAll;

  const Millis fire =
      OpenGroundDuel(shot, {.sky_removal = SkyRemoval::kNever, .pause = PoseTime(shot)});
  const Millis arrival = FireFlatShot(shot, look, fire);
  // The close-up's params are written here by hand, before the drift starts, with the shot's own
  // target as the role to show.
  param::Type.Set(kDefenderCloseUp);
  param::Role_Index.Set(shot.target);
  param::move_time.Set(2000);
  DriftTowardTarget(shot, arrival);
  // The ending is the same for every shot, since no result has been read that could pick another.
  CloseDuel(shot, arrival, kShellStrikes);
}

void OlderSabotDuel(const Shot& shot) {
  FlatShot look = kSabotFlatShot;
  // Changed on a copy, so the decorations ignore the build in this duel only.
  look.decorations.heeds_build = false;

  TraceEffectType(shot);
  const Millis fire = OpenGroundDuel(
      shot, {.drift = Turns::kEarly, .sky_removal = SkyRemoval::kNever, .shares_screen = true});
  // The arrival feeds both the turn and the ending, so they keep in step whether a shell or a beam
  // was fired.
  const Millis arrival = FireShellOrBeam(shot, look, fire);
  TurnToDefender(shot, arrival, Turns::kEarly);
  CloseDuel(shot, arrival, ShellEnding(shot));
}

}  // namespace

void PlayShellShotGenericOld() {
  const QueueScope queue;
  const Shot shot = BeginGenericShot();
  TraceUnits(shot);

  // The type picks the one stage to play. A type that matches none of the three plays nothing,
  // though the units have been traced by then.
  const EffectType type = CurrentEffectType();
  if (IsBoardShot(type)) PlayBoardShot(shot, kGenericBoardShot);
  if (type == EffectType::kRoll) GenericDuel(shot);
  if (type == EffectType::kFeature) PlayFeatureShot(shot, kGenericFeatureShot);
}

void PlaySabotShotOld() {
  PlayShot(ForAnyAttacker(kSabotGun.flash.frames,
                          {kSabotBoardShot, kSabotFeatureShot, OlderSabotDuel}, "开始播放技能_脱壳",
                          TraceUnits));
}

}  // namespace sortie::competition_skill_one::dormant
