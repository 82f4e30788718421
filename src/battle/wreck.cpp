/*
 * Plays the end of a destroyed unit as effects booked ahead on the timeline. Wreck::Of picks the
 * close-up to work on, then Crash or Explode lights blazes on its image and books the exit and the
 * removal of the captions. Each later step takes its time from the length of an earlier animation,
 * so changing a frame time shifts what follows.
 */
#include "battle/wreck.h"

#include "battle/unit_base.h"
#include "kit/requests.h"

namespace sortie::battle {
namespace {

constexpr Millis kStart = 200;

struct Blaze {
  Text frame_list;
  Millis frame_time;
  bool loops;
  double z;
  double scale;
  Text sound;

  Millis Pass() const { return PassTime(frame_list, frame_time); }
};

constexpr Blaze kFire{"jizhui_qihuo", 200, true, 800, 100, "plane_drop"};
constexpr Blaze kSmoke{"jizhui_maoyan", 200, false, 400, 100, "monster_die"};
constexpr Blaze kSmokeTrail{"jizhui_maoyan2", 200, true, 400, 100, "plane_drop"};
constexpr Blaze kExplosion{"guaiwubaozha", 110, false, 800, 230, "monster_die"};

Node Ignite(Millis time, const Wreck& wreck, const Blaze& blaze) {
  // Crash has several blazes under the same image, so each needs a name of its own.
  const Node node = Frames(time, UniqueName("ImageBoom_"), wreck.close_up.image, blaze.frame_list);
  PlayListFrame(time, node, blaze.frame_time, 1, blaze.loops);
  PlaySound(time, blaze.sound);
  return node.Z(blaze.z).Pos(wreck.fire_spot).Scale(blaze.scale);
}

void RemoveCaptions(Millis time, const CloseUp& close_up) {
  Node(close_up.name_label).RemoveAt(time);
  Node(kCaptionBox).RemoveAt(time);
  Node(close_up.rarity_icon).RemoveAt(time);
}

}  // namespace

Wreck Wreck::Of(Unit unit) {
  const CloseUp in_duel(unit);
  // The test is made at the call, so the choice of close-up is settled before anything is booked.
  if (GetUIObjectIsExist(in_duel.image)) return {in_duel, {-50000, 60000}};
  return {CloseUp(unit, kPlayBase), {50000, 60000}};
}

void Wreck::Crash() const {
  // The fall begins when the smoke has played once, and the trail takes over at that moment.
  const Millis fall = kStart + kSmoke.Pass();
  Ignite(kStart, *this, kFire).RemoveAt(2300);
  Ignite(kStart, *this, kSmoke).RemoveAt(fall);
  const Node trail = Ignite(fall, *this, kSmokeTrail).After(kSmokeTrail.Pass());
  // Counted from the end of the trail's first pass: the fade runs from 1250 to 2500, and the
  // removal at 2500 meets its end. The trail loops, so it needs that removal.
  trail.After(1250).Run({FadeOut(1250)});
  trail.After(2500).Remove();
  Node(close_up.image, fall).Run({MoveBy(2500, ScreenWidth() + 75000, ScreenHeight() - 875000)});
  RemoveCaptions(fall, close_up);
}

void Wreck::Explode() const {
  // The explosion plays once; its removal, the sinking and the loss of the captions all share this
  // moment.
  const Millis end = kStart + kExplosion.Pass();
  Ignite(kStart, *this, kExplosion).RemoveAt(end);
  Sink(end, close_up);
  RemoveCaptions(end, close_up);
}

void Sink(Millis time, const CloseUp& close_up) {
  Node(close_up.base, time).Run({FadeTo(750, 0)});
  Node(close_up.image, time).Run({MoveBy(750, 0, -75000)});
}

}  // namespace sortie::battle
