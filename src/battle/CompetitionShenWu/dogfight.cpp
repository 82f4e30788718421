// The dogfight: the pilot's fly-by or dialogue, a wipe, and the strafing of the target.
#include "battle/CompetitionShenWu/dogfight.h"

#include "base/numbers.h"
#include "battle/CompetitionShenWu/air_fight.h"
#include "battle/figure.h"
#include "battle/mo/banner.h"
#include "battle/mo/opener.h"
#include "battle/playback.h"
#include "battle/shots/cues.h"
#include "battle/support/banner_strike.h"
#include "battle/support/sky.h"
#include "battle/unit_base.h"
#include "battle/unit_model.h"
#include "host/models.h"
#include "host/voices.h"
#include "kit/forms.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {

using namespace battle;
using namespace battle::support;
using shots::Cue;

namespace {

constexpr Tag kDialogueLine = 1032;
constexpr Tag kFlyByLine = 1033;
constexpr int kAttackFace = 11;

constexpr Text kPilotFigure = "AirBattel_Meizi_1";
constexpr Text kGunFire = "eff_saosheshouji";
constexpr Text kGunFireSuffix = "_jiqiangxuliezhen";
constexpr Text kGunSound = "fighter_bf109_gun";
constexpr Text kGunView = "TankBattleUI_PlayBase_Fighter_Gun_MaskBG";
// The sound, the muzzle flash, the recoil and the bullets are all timed from this moment.
constexpr Millis kGunViewFire = 3300;

constexpr Text kFinaleSky = "TankBattleUI_PlayBase_Layer";
constexpr Text kFinaleGround = "TankBattleUI_PlayBase_Land";

// The opener's roll of 1 to 100 chooses between the fly-by and the dialogue.
constexpr bool IsFlyBy(double odds) { return odds > 50; }

// A direction of 0 puts the target at the left edge; 1 and -1 put it 100000 to the right or left
// of the middle.
Point2D TargetSpot(double direction) {
  return {direction == 0 ? 0 : ScreenWidth() / 2 + 100000 * direction, ScreenHeight() / 2};
}

void FireBullets() {
  for (int number = 1; number <= 6; ++number) {
    // The six bullets leave at 3800, 4300 and so on up to 6300, and each is gone 1000 later.
    const Millis time = kGunViewFire + 500 * number;
    const double reach = random(150000, 180000);
    const double rise = random(-20000, 60000);
    Sprite(time, Concat(kGunView, "_Da_IMG_", number), kGunView, "zdjtx-011")
        .Anchor(0, 50)
        .Pos(100000, 70000)
        .Scale(-5, 5)
        .Run({MoveBy(1000, reach, rise)})
        .Run({ScaleBy(300, 300, 300)})
        .RemoveAt(time + 1000);
  }
}

// A small window slides down beside the pilot and shows the gun at work.
void ShowGunView() {
  CreateMaskedSprite(0, kGunView, kDialogueLayer, kWindowPicture, kPlayBase + "_Fighter_Gun_Mask");
  // The negative horizontal scale makes the window reach leftward from the right edge of the
  // screen, although its anchor is 0. It waits at 540000 and slides down to 300000.
  const Node view = Node(kGunView).Scale(-200, 200).Anchor(0, 100).Pos(ScreenWidth(), 540000);
  view.At(1000).Run({MoveBy(500, 0, -240000)});
  const Node backdrop = FullScreen(0, kGunView + "_BackgroundLayer", view, "IC_002");

  const Node gun = Sprite(1000, kGunView + "_Gun_IMG", view, "zdjtx-010");
  // The turn of 20 cancels the starting tilt of -20, so the gun is level by 2000, well before it
  // fires.
  gun.Anchor(0, 50).Pos(215000, 90000).Rotate(-20).Scale(-30, 30).Run({RotateBy(1000, 20)});
  const Node muzzle = Frames(kGunViewFire, Concat(backdrop, kGunFireSuffix), view, kGunFire);
  muzzle.Loop(90).Anchor(50, 50).Pos(65000, 55000).Scale(-60, 60).Rotate(10).RemoveAt(6600);
  PlaySound(kGunViewFire, kGunSound);
  for (const Node& part : {gun, muzzle}) {
    // Gun and flash shake by the same amounts, so they stay together, and each pair of moves
    // cancels out.
    part.At(kGunViewFire).Run({MoveBy(100, 5000, 5000), MoveBy(100, -5000, -5000), Repeat(15)});
  }
  FireBullets();
}

// Both variants return when the wipe starts.
Millis PlayFlyByVariant(Model pilot) {
  constexpr FlyBy kPass{.entrance = {-300000, 100000}};
  DiveThroughClouds(0, ScreenHeight() / 2);
  // The figure was made on the play base. Under the sky layer it flies among the clouds and goes
  // when PlayDogfightScene removes that layer.
  RefatherUINode(0, kPilotFigure, kSkyLayer);
  PlaySound(0, "fighter_bf109_cut");
  // The pass's times count from its start, so this matches the gun fire only because PlayFlyBy is
  // started at 0 below.
  PlaySound(kPass.fire, kGunSound);
  return PlayFlyBy(Node(kPilotFigure), pilot, 0, kPass);
}

Millis PlayDialogueVariant(Model pilot) {
  const Node figure(kPilotFigure);
  // The layer must exist before the figure can be moved under it.
  OpenDialogueLayer(0);
  RefatherUINode(0, figure, kDialogueLayer);
  ZoomPast(figure, pose::kAttackFlying, 1);
  PlaySound(0, "fighter_bf109_propeller");
  const auto line = ShowDialogue(figure, pilot);
  // The wipe waits for the spoken line: one of 2500 puts it at 6500, and no line leaves it at
  // 4000.
  const Millis wipe = 4000 + (line ? line->length : 0);
  // Removed only once the wipe covers the screen. The pilot, the dialogue box and the gun view
  // hang on this layer and go with it.
  Node(kDialogueLayer).RemoveAt(wipe + kWipeCover);
  ShowGunView();
  return wipe;
}

void ShowFinaleScenery(Millis time, double direction) {
  // The pivot is both the anchor and the place on the screen, so the double-sized sky always
  // covers the whole width. With a pivot of 80 it reaches from -0.8 to 1.2 screen widths, and with
  // 20 from -0.2 to 1.8.
  const double pivot = direction > 0 ? 80 : 20;
  Sprite(time, kFinaleSky, kPlayBase, "zdjtx-009")
      .Anchor(pivot, 50)
      .Pos(percentOf(ScreenWidth(), pivot), ScreenHeight() / 2)
      .Size(2 * ScreenWidth(), 2 * ScreenHeight())
      .Z(120);
  Sprite(time, kFinaleGround, kPlayBase, "tgpd-003")
      .Anchor(50, 100)
      .Pos(ScreenCentre())
      .Scale(200)
      .Z(150);
  // Set ahead of the cue, so that the clouds are shown with the direction already in place.
  param::CloudType.Set(direction);
  Cue(time, FX_HIT_CLOUDS_SHOW);
}

// Returns when the last of the four plumes starts.
Millis RaiseSmoke(const Node& target, bool stretched) {
  const std::vector<Text> plumes = {"behit_jiguanpao_a", "behit_jiguanpao_b", "behit_jiguanpao_c"};
  Millis time = target.time();
  for (int number = 1; number <= 4; ++number) {
    // The gaps add up, so plumes start in order, and the last comes at most 1200 after the
    // target's moment. StrafeTarget counts its end from it.
    time += random(0, 300);
    const Node smoke =
        Frames(time, Concat(target, "_SmokeFrame_", number), target, PickRandom(plumes));
    const double x = random(-100000, 100000);
    smoke.Pos(x, random(-70000, 70000));
    if (stretched) Stretch(smoke, 80, 120);
    smoke.Rotate(random(-20, 20)).Anchor(50, 50).Loop(PassTime(plumes.front(), 30));
  }
  return time;
}

}  // namespace

// Speaks a random line of the given kind at the figure's moment. Nothing is returned if the pilot
// has no such line or if voices are off, so a returned line has been spoken and its length can be
// waited for.
std::optional<VoicedLine> SayLine(const Node& figure, Model pilot, Tag kind) {
  const IdList lines = GetDialogueGroupWithModelPorpertyTag(pilot, kind);
  if (lines.empty()) return std::nullopt;
  const Id line = PickRandom(lines);
  if (!VoiceIsOn()) return std::nullopt;
  PreloadVoiceWithDialogueId(line);
  const Millis length = GetVoiceTime(line);
  RolePlayVoiceDelay(figure.time(), figure, line);
  return VoicedLine{line, length};
}

void DiveThroughClouds(Millis start, double height) {
  const auto rush = [height](Millis time, Text suffix, Text picture, double x) {
    Sprite(time, kSkyLayer + suffix, kSkyLayer, picture)
        .Pos(x, random(height - 200000, height + 200000))
        .Scale(400)
        .Opacity(110)
        .Z(110)
        .Anchor(50, 50)
        .Run({MoveBy(300, -1500000, 0)});
  };
  // Twenty waves start 700 apart, the last at start + 14000, each with two clouds. Nothing removes
  // them one by one; they are children of the sky layer and go with it.
  for (int wave = 1; wave <= 20; ++wave) {
    rush(start + 700 * wave, "_Cloud_IMG_4", "zdjtx-004", 1060000);
    rush(start + 700 * wave, "_Cloud_IMG_5", "zdjtx-006", 400000);
  }
}

void EnterFlying(const Node& figure, Point2D position) {
  figure.Anchor(50, 50).Pos(position).Z(100);
  Perform(figure, pose::kFly);
  // Physics is switched off while the figure flies; StrafeTarget switches it on for the target.
  SetLive2dPhysicsOn(figure.time(), figure, false);
}

void Hover(const Node& figure) {
  // The two moves cancel out, so the figure keeps its place however long it hovers. It has no end
  // of its own and stops with the node.
  figure.Run({MoveBy(1000, 0, 10000), MoveBy(1000, 0, -10000), Forever()});
}

Millis PlayFlyBy(const Node& figure, Model pilot, Millis start, const FlyBy& pass) {
  EnterFlying(figure, pass.entrance);
  figure.At(start + pass.swoop)
      .Run({AccelerateBy(700, 750000, 200000, 600000), AccelerateBy(2000, -100000, 0, 70000)});
  Cue(start + 2000, FX_FIGHT_CLOUDS_STOP);
  // The result is ignored: unlike the dialogue, a fly-by keeps its length however long the line
  // is.
  SayLine(figure.At(start + 2300), pilot, kFlyByLine);
  Hover(figure.At(start + 3000));
  RunLive2dExpression(start + 3300, figure, kAttackFace, true, 200, 100);
  Perform(figure.At(start + pass.aim), pose::kAttackFlying);

  // The gun fire is removed at this moment, which is also what the caller gets as the time for the
  // wipe.
  const Millis silent = start + pass.fire + 3000;
  Frames(start + pass.fire, Concat(figure, kGunFireSuffix), figure, kGunFire)
      .Loop(PassTime("battleplane_sdx", 90))
      .Anchor(50, 50)
      .Pos(480000, -180000)
      .Rotate(-10)
      .Scale(200)
      .RemoveAt(silent);
  return silent;
}

void OpenDialogueLayer(Millis time) {
  FullScreen(time, kDialogueLayer, kPlayBase, "IC_023").Z(900);
}

void ZoomPast(const Node& figure, int action, double direction) {
  // Starts 200000 outside the edge behind the figure. For a direction of 1 the moves lead from
  // -200000 to -1200000, -800000 and back to -200000, so the figure ends where it began.
  const double x = direction > 0 ? -200000 : ScreenWidth() + 200000;
  figure.Anchor(0, 50).Pos(x, ScreenHeight() / 2 - 190000).Scale(200 * direction, 200);
  Perform(figure, action);
  SetLive2dPhysicsOn(figure.time(), figure, false);
  figure.Run({MoveBy(300, -1000000 * direction, -600000), MoveBy(400, 400000 * direction, 600000),
              MoveBy(400, 600000 * direction, 0)});
  // Runs beside the moves above. Both take 1100 up to the end of the scaling, so the closing bob
  // starts when the flight is over. The sign of the direction also mirrors the figure.
  figure.Run({ScaleTo(300, 700 * direction, 700), ScaleTo(800, 200 * direction, 200),
              MoveBy(200, 0, 5000), MoveBy(200, 0, -5000)});
}

std::optional<VoicedLine> ShowDialogue(const Node& figure, Model pilot) {
  constexpr Text kBoxPicture = "mgjsf-001";
  const Node box =
      Sprite(figure.time(), kDialogueLayer + "_Dialog_BG", kDialogueLayer, kBoxPicture);
  box.Pos(100000 - ScreenWidth(), 0).Anchor(0, 0).Opacity(150).Z(110).Run({MoveTo(500, 0, 0)});
  const std::string portrait = HeadSquare(kStockPilot);
  Sprite(box.time(), kDialogueLayer + "_Head", box, portrait)
      .Pos(PictureWidth(portrait) / 2 + 2000, PictureHeight(portrait) / 2 + 18000);

  // The box needs 500 to slide in, so the line and its text start when it has come to rest.
  const Millis spoken = box.time() + 500;
  const auto line = SayLine(figure.At(spoken), pilot, kDialogueLine);
  // Without a line the box and the portrait still appear, but no text is written, and the caller
  // learns that there is no length to wait for.
  if (!line) return std::nullopt;
  mo::WriteLine(box.At(spoken), box + "_duihaukuangText", GetTextWithDialogueStyleId(line->id),
                {250000, PictureHeight(kBoxPicture) - 50000});
  return line;
}

// Runs the finale from the target's own moment and returns when it ends. The scenery comes first,
// and depths layer it: sky 120, ground 150, target 160, tracers 165.
Millis StrafeTarget(const Node& target, const Finale& finale) {
  ShowFinaleScenery(target.time(), finale.direction);
  target.Anchor(50, 50).Pos(TargetSpot(finale.direction)).Z(160);
  Perform(target, pose::kIdle, /*loop=*/true);
  SetLive2dPhysicsOn(target.time(), target, true);

  // The same target at a later moment. The shaking, tracers and smoke all take their time from it,
  // so changing the wait moves them together.
  const Node strafed = target.After(kStrafeWait);
  if (finale.direction != 0) strafed.Run({MoveBy(1200, 50000 * finale.direction, 0)});
  strafed.Run({MoveBy(100, 0, 10000), MoveBy(100, 0, -10000), Repeat(16)});
  constexpr Text kTracers = "eff_saoshe";
  const Node tracers = Frames(strafed.time(), Concat(target, "_HitFrame"), kPlayBase, kTracers);
  tracers.Anchor(0, 50).Pos(30000, ScreenHeight()).Scale(200).Rotate(20).Z(165);
  tracers.Loop(PassTime(kTracers, 30));

  // The random gaps between plumes set the length of the scene. If they come 200 apart, the last
  // starts 800 after the strafing and the scene ends 3800 after it.
  const Millis last_smoke = RaiseSmoke(strafed, finale.stretches_smoke);
  Cue(last_smoke + 1200, FX_HIT_CLOUDS_CLEAR);
  const Millis end = last_smoke + 3000;
  // Without this flag the sky and the ground stay up after the target and the tracers have gone.
  if (finale.clears_scenery) {
    for (const Text name : {kLeftHitCloud, kRightHitCloud, kFinaleGround, kFinaleSky}) {
      Node(name).RemoveAt(end);
    }
  }
  target.RemoveAt(end);
  tracers.RemoveAt(end);
  return end;
}

void AimDamageAtTarget() { mo::SetDamageSpot(TargetSpot(1)); }

void OpenAirFightStrike() {
  Cue(0, FX_SKY_BG_REMOVE);
  const QueueScope queue;
  const auto scene = OpenWithBanner(WornModel);
  // No scene time means no strike: nothing below is created, cued or paced.
  if (!scene) return;

  const double odds = random(1, 100);
  // Passes the roll on to PlayDogfightScene, which must choose the same variant as the timing
  // here: 50 gives the dialogue, 51 the fly-by.
  param::atack_type.Set(odds);
  CreateHeadRole2(*scene, kPilotFigure, kPlayBase, param::footman_id.Int(), 0, 0, 45);
  CreateHeadRole2(*scene, kTargetFigure, kPlayBase, WornModel(param::target_role.Int()), 0, 0, 45);
  Cue(*scene, FX_DOGFIGHT_SCENE);
  AimDamageAtTarget();
  // The hit comes 10000 after the scene starts for a fly-by and 7000 for a dialogue, and the
  // strike ends 6500 later, at 16500 or 13500. A change to either variant's length has to be
  // matched here.
  const Millis hit = *scene + (IsFlyBy(odds) ? 10000 : 7000);
  mo::SetPace(hit, kDamageWait, hit + 6500);
}

void PlayDogfightScene() {
  Cue(0, FX_SKY_BG_REMOVE);
  const QueueScope queue;
  mo::EnterMoStyle();
  CloneAllMessageParam();
  // Fills the shared result from this message only if it is still empty, so an earlier result is
  // kept.
  if (global::AOE_HIT_RESULT.String().empty()) global::AOE_HIT_RESULT.Set(param::hit_result.Get());
  AimDamageAtTarget();

  OpenSky();
  Cue(0, FX_FIGHT_CLOUDS_START);
  const Model pilot = param::footman_id.Int();
  const Millis wipe =
      IsFlyBy(param::atack_type.Number()) ? PlayFlyByVariant(pilot) : PlayDialogueVariant(pilot);

  ClosingWipe(wipe);
  // From here the wipe hides the screen, so the sky goes and the finale starts at the same moment
  // without the change being seen.
  const Millis covered = wipe + kWipeCover;
  Node(kSkyLayer).RemoveAt(covered);
  StrafeTarget(Node(kTargetFigure, covered).Scale(-80, 80), {});
  // StrafeTarget waits just as long before it shakes the target, so sound and impact coincide.
  PlaySound(covered + kStrafeWait, "fighter_bf109_hit");
  PlaySound(covered + kStrafeWait, "fighter_bf110_explod");
}

}  // namespace sortie::competition_shen_wu
