/*
 * Puts short-lived pictures on the screen and schedules their removal in the same step. A clip's
 * end is counted from its node's own moment, so a node has to be spawned for the time at which it
 * should play.
 */
#include "battle/shots/effects.h"

#include "base/numbers.h"
#include "kit/requests.h"

namespace sortie::battle::shots {

Node Spawn(Millis time, Text frames, Text prefix, Text parent) {
  return Frames(time, UniqueName(prefix), parent, frames);
}

Millis PlayOut(const Node& node, const Clip& clip) {
  PlayListFrame(node.time(), node, clip.frame_time, clip.passes, false);
  const Millis end = node.time() + clip.Length();
  node.RemoveAt(end);
  return end;
}

void MarkRange(const Shot& shot, Millis arrival, Point2D dust_top, double dust_scale) {
  if (shot.result == kClose) RequestSound(arrival, "shechengtaijin");
  // A shot from too near stops here with its sound alone; hits and misses pass through with
  // neither sound nor dust.
  if (shot.result != kFar) return;

  constexpr Clip kDust{"dusty", 100};
  RequestSound(arrival, "shechengwai");
  PlayOut(Spawn(arrival, kDust).Pos(dust_top).Anchor(50, 100).Scale(dust_scale).Z(800), kDust);
}

void Ricochet(const Shot& shot, Millis time, Point2D from, Text picture, Millis length) {
  if (!shot.silent) PlaySound(time, "ricochet");
  if (picture.empty()) return;

  const double along = random(50, 70);
  // The sideways bend changes sign with the direction, so the arc is mirrored between the two
  // sides.
  const double aside = -shot.direction() * random(40, 60);
  const Point2D bend = GetRelativelyPointFrom2Point(from, ScreenCentre(), along, aside);
  // The fade fills the last 500 of the length: at 1000 it starts halfway and ends as the spark is
  // removed.
  Sprite(time, UniqueName(kShellPrefix), kImageBase, picture)
      .Pos(from)
      .Scale(80)
      .Z(800)
      .Run({ArcTo(length, bend, ScreenCentre(), 1400)})
      .Run({RotateBy(length, 720)})
      .Run({ScaleTo(length, 200)})
      .After(length - 500)
      .Run({FadeOut(500)})
      .RemoveAt(time + length);
}

}  // namespace sortie::battle::shots
