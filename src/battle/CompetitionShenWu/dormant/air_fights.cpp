// The older air fights. Each draws the whole picture itself, in silence and with fixed models.
#include "battle/CompetitionShenWu/air_fight.h"
#include "battle/CompetitionShenWu/dogfight.h"
#include "battle/figure.h"
#include "battle/mo/opener.h"
#include "battle/playback.h"
#include "battle/support/banner_strike.h"
#include "battle/support/sky.h"
#include "battle/unit_base.h"
#include "protocol/fx_messages.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu::dormant {
namespace {

using namespace battle;
using namespace battle::support;

constexpr Model kStockTarget = 6007;
constexpr Tag kGreetingLine = 1031;
constexpr Text kWindowMask = "TankBattleUI_PlayBase_Fighter_HalfBody_Mask";
constexpr Point2D kWindowEntrance = {-500000, -300000};

// The sky layer as a window that clips all that flies in it.
void OpenWindow(Millis time, Side side) {
  const double middle = PictureWidth(kWindowPicture) / 2;
  CreateMaskedSprite(time, kSkyLayer, kPlayBase, kWindowPicture, kWindowMask);
  Node(kSkyLayer, time)
      .Scale(120 * side.direction(), 120)
      .Pos(side.Pick(middle, ScreenWidth() - middle), 400000);
  SkyPicture(time).Pos(middle, 0).Anchor(50, 50);
  // module.cpp answers this message with StartFightClouds, which streams its clouds through
  // kSkyLayer, so the message goes out after the layer has been made.
  SendMessageForCompetitionEffectDelay(time, FX_FIGHT_CLOUDS_START);
}

// The name is built on kSkyLayer even when the parent is kDialogueLayer, so the suffix alone tells
// one pilot from another.
Node Pilot(Millis time, Text suffix, Text parent) {
  const Node figure(kSkyLayer + suffix, time);
  CreateHeadRole2(time, figure, parent, kStockPilot, 0, 0, 45);
  return figure;
}

Node Target(Millis time, Text suffix, double direction) {
  const Node figure(kPlayBase + suffix, time);
  CreateHeadRole2(time, figure, kPlayBase, kStockTarget, 0, 0, 60);
  return figure.ScaleX(-100 * direction);
}

// The record goes on, and the damage shows, only once the target is gone.
void Finish(Millis wipe, Side side) {
  const double direction = side.direction();
  ClosingWipe(wipe, kDialogueLayer, direction);
  const Millis covered = wipe + kWipeCover;
  // The sky layer gives way to the target at the instant the wipe hides the screen: a wipe at
  // 10000 swaps them at 10600. An earlier swap would be seen.
  Node(kSkyLayer).RemoveAt(covered);
  const Millis end = StrafeTarget(Target(covered, "_Land_Meizi", direction),
                                  {.direction = direction, .stretches_smoke = false});
  mo::SetPace(end, kDamageWait, end);
}

// The pilot flies in and greets. Returns how long the greeting lasts.
Millis FlyIn(const Node& figure) {
  EnterFlying(figure, {-500000, -30000});
  // The two moves follow each other for 1000 and 300 ms, so hovering begins at 1300; change one
  // and that number has to follow. In x they lead from -500000 to 30000 and back to 20000. The
  // times count from 0, so the figure handed in has to start there.
  figure.Run({AccelerateBy(1000, 530000, -70000, 600000), AccelerateBy(300, -10000, 0, 5000)});
  Hover(figure.At(1300));
  const auto line = SayLine(figure.At(1600), kStockPilot, kGreetingLine);
  return line ? line->length : 0;
}

// The mask opens for 1000 ms before the figure moves, or the window would still clip it on its way
// out. The move and the turn are separate runs and start together.
void WidenWindowAndLeave(const Node& figure) {
  Node(kWindowMask, figure.time()).Run({ScaleBy(1000, 600, 600)});
  figure.After(1000).Run({AccelerateBy(1000, 1000000, -300000, 1000)}).Run({RotateBy(500, 25)});
}

}  // namespace

void PlayCloudStrafeScene() {
  StrafeTarget(Target(500, "_Land_Xing", 0), {.direction = 0, .clears_scenery = false});
}

void PlayMaskedAirFight() {
  const QueueScope queue;
  const Millis start = HitMoment();
  OpenWindow(start, kObverse);
  Node(kWindowMask, start).Scale(600, 500);
  DiveThroughClouds(0, 0);
  const Node figure = Pilot(start, "_Meizi2", kSkyLayer);
  const Millis silent = PlayFlyBy(figure, kStockPilot, start, {.entrance = kWindowEntrance});
  AimDamageAtTarget();
  Finish(silent, kObverse);
}

void PlayPilotCardAirFight() {
  const QueueScope queue;
  const Side side = SideOf(param::source_role.Int());
  OpenWindow(0, side);
  const Node greeter = Pilot(0, "_Meizi", kSkyLayer);
  const Millis greeting = FlyIn(greeter);
  // The line begins at 1600, so 2800 leaves 1200 ms after its end. A greeting of 3000 gives 5800;
  // without a line FlyIn returns 0 and the pilot leaves at 2800.
  const Millis greeted = 2800 + greeting;
  WidenWindowAndLeave(greeter.At(greeted));
  DiveThroughClouds(4000, 0);

  const Millis dialogue = greeted + 2500;
  OpenDialogueLayer(dialogue);
  const Node speaker = Pilot(dialogue, "_Meizi", kDialogueLayer).Z(100);
  ZoomPast(speaker, pose::kFly, side.direction());
  const auto line = ShowDialogue(speaker, kStockPilot);
  // Without a line the dialogue is as long as the greeting was.
  const Millis spoken = dialogue + (line ? line->length : greeting);
  Node(kDialogueLayer).RemoveAt(spoken + 2000);

  // The swoop waits until the dialogue is out of the way. With spoken at 11300 the pass starts at
  // 12800, the dialogue layer goes at 13300, and the swoop, 1000 into the pass, comes at 13800.
  constexpr FlyBy kPass{.entrance = kWindowEntrance, .swoop = 1000, .aim = 2400, .fire = 6000};
  Finish(PlayFlyBy(Pilot(spoken, "_Meizi2", kSkyLayer), kStockPilot, spoken + 1500, kPass), side);
}

}  // namespace sortie::competition_shen_wu::dormant
