// The artillery call: the caller radios for fire, the view races to the battery, and a gun fires.
#include "battle/CompetitionStatus/support_strikes.h"
#include "battle/mo/duel_image.h"
#include "battle/shots/cues.h"
#include "battle/shots/effects.h"
#include "battle/unit_model.h"
#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::competition_status {
namespace {

using namespace battle;

constexpr int kRollingPose = 2;

// Returns the walkie-talkie at the moment the call is over.
Node RadioForFire(Unit caller, Side side) {
  constexpr Text kBubble = "zdjm-095";
  constexpr shots::Clip kRinging{"buhuaji", 200, 5};
  const std::string base = BaseName(caller);
  // On the reverse side the bubble hangs below the base, so it is turned on both axes.
  const Node bubble = Sprite(0, base + "_MissileFront_IMG", base, kBubble);
  bubble.Anchor(50, 0).Pos(side.Pick<Point2D>({40000, 80000}, {-30000, 20000}));
  bubble.Scale(100 * side.direction()).Z(891);
  const Node radio = Frames(0, base + "_Walkie_Frame", bubble, kRinging.frames);
  radio.Pos(PictureWidth(kBubble) / 2, PictureHeight(kBubble) / 2 + side.Pick(30000, 0));
  radio.Scale(70 * side.direction()).Loop(kRinging.frame_time);
  PlaySound(0, "phonecall");

  const Millis over = kRinging.Length();
  // The battery stands behind the caller, so the view turns away from the enemy.
  shots::SetScrollDistance();
  shots::Cue(over, side.Pick(FX_DUEL_BG_SCROLL_RIGHT, FX_DUEL_BG_SCROLL_LEFT));
  bubble.RemoveAt(over + 200);
  return radio.At(over);
}

// Returns when the gun stands.
Millis BringUpGun(Millis time, const mo::DuelImage& gun, Side side) {
  constexpr Millis kDriveTime = 1200;
  gun.base.At(time)
      .Pos(side.Pick(-100000.0, ScreenWidth() + 100000), ScreenHeight() / 2)
      .Scale(40 * side.direction(), 40)
      .Opacity(255)
      .Show();
  gun.picture.At(time).Pos(0, 0);
  const Node figure = gun.figure.At(time).Pos(0, 0).Scale(80);
  Perform(figure, kRollingPose);
  SetLive2dPhysicsOn(time, figure, true);
  figure.Run({AccelerateBy(kDriveTime, 700000, 0, 0)});
  return time + kDriveTime;
}

}  // namespace

void PlayArtilleryRadioCall() {
  CloneAllMessageParam();
  const QueueScope queue;
  const Unit caller = param::source_role.Int();
  const Side side = SideOf(caller);
  const Node radio = RadioForFire(caller, side);

  const mo::DuelImage gun(caller);
  const Millis in_place = BringUpGun(radio.time() + 500, gun, side);
  Perform(gun.figure.At(in_place), pose::kDriveIn);
  const Millis aimed =
      in_place + GetArmatureActionTimeWithModelId(BaseModel(caller), pose::kDriveIn);
  Perform(gun.figure.At(aimed), pose::kAttack);

  constexpr shots::Clip kFlash{"openfire_gaobao", 150};
  const Millis shot = aimed + 500;
  PlaySound(shot, "fire_he");
  const Node flash = shots::Spawn(shot, kFlash, shots::kShellPrefix, gun.base);
  flash.Pos(1900000, 300000).Scale(500).Z(900).Play(kFlash.frame_time);

  const Millis end = shot + kFlash.Length();
  radio.RemoveAt(end);
  gun.base.RemoveAt(end);
  flash.RemoveAt(end).RemoveAt(end + 100);
}

}  // namespace sortie::competition_status
