// An aircraft's attack on the board: it takes off from its base, turns, and dives at the target
// with its guns firing.
#include "battle/AirCraft/reactions.h"
#include "battle/playback.h"
#include "battle/shots/cues.h"
#include "battle/unit_base.h"
#include "kit/requests.h"
#include "protocol/node_data.h"
#include "protocol/params.h"

namespace sortie::aircraft {
namespace {

using namespace battle;

constexpr Text kTakeOffFrames = "aircraft_flash";
constexpr Millis kTakeOffFrameTime = 130;
constexpr double kDiveSpeed = 400;  // UI units a millisecond

Node TakeOff(Unit attacker) {
  const Side side = SideOf(attacker);
  const Node plane = Frames(0, BaseName(attacker) + "_ToCannon", kImageBase, kTakeOffFrames);
  plane.Play(kTakeOffFrameTime).Z(600).Pos(AimPoint(attacker)).Scale(50).Colour(side.colour());
  if (side == kReverse) plane.Rotate(180);
  return plane;
}

// The bullets are the plane's children, so "up" is toward the target.
void FireBullets(const Node& plane) {
  for (int bullet = 0; bullet < 10; ++bullet) {
    Sprite(plane.time() + 200 * bullet, UniqueName(plane + "_bullet"), plane, "bullet-01")
        .Pos(100000, 100000)
        .Run({AccelerateTo(500, {0, 1000000}, 2000)});
  }
}

void ShowHits(Millis time, Point2D aim) {
  const Node hits = Frames(time, UniqueName("Daodan_"), kImageBase, "aircraft_jizhong").Pos(aim);
  PlayListFrame(time, hits, 100, 6, false);
  hits.Z(800).After(1600).Remove();
}

}  // namespace

void PlayStrafingShot() {
  const Unit attacker = param::source_role.Int();
  const Unit target = param::target_role.Int();
  const Point2D aim = AimPoint(target);
  const Millis airborne = PassTime(kTakeOffFrames, kTakeOffFrameTime);
  const Millis fire = airborne + 400;
  const Millis dive = Distance(AimPoint(attacker), aim) / kDiveSpeed;

  shots::RequestBackdrop(0);
  Node(BaseName(attacker)).Keep(data::Target_Role, target);

  const Node plane = TakeOff(attacker);
  const double bearing = GetAngleBetween2Point(BaseHome(target), BaseHome(attacker));
  plane.At(airborne - 200).Run({RotateTo(600, 90 - bearing)});
  FireBullets(plane.At(fire));
  ShowHits(fire + 400, aim);
  RequestSound(fire, "mcannon");
  plane.At(fire).Run({AccelerateTo(dive, aim, 2000)}).RemoveAt(fire + dive);
}

}  // namespace sortie::aircraft
