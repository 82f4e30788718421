/*
 * Sets up the target's hit scene, plays blasts and markers on it and takes it down. The
 * constructor covers the screen with the cut-in layer and owns it, so the sky and ground placed on
 * that layer need no owner themselves. What stands elsewhere, such as the target's base, is owned
 * separately. `RemoveAt` schedules the removal of the nodes owned so far, so it belongs after the
 * last `Own`.
 */
#include "battle/mo/strike_stage.h"

#include "battle/damage_marks.h"
#include "battle/mo/damage.h"
#include "host/params.h"

namespace sortie::battle::mo {

// `queue_` is declared first and so constructed first: the battle's queue is already selected when
// the target's image and the cover are made.
StrikeStage::StrikeStage(Unit target, Text hit_result)
    : side_(SideOf(target)), result_(hit_result), target_(target) {
  Own(CoverScreen("IC_002"));
}

Node StrikeStage::Sky(Text picture) const {
  return Sprite(0, kCutInLayer + "_Layer", kCutInLayer, picture);
}

Node StrikeStage::Ground() const {
  return Sprite(0, kCutInLayer + "_Land", kCutInLayer, "tgpd-003")
      .Pos(ScreenCentre())
      .Anchor(50, 100);
}

void StrikeStage::BringInTarget(double x, double z, double figure_scale) {
  Own(target_.base).Anchor(0, 0);
  target_.Stage({.base = {X(x), 270000},
                 .z = z,
                 .picture_y = -16000,
                 .figure_scale = {direction() * figure_scale, figure_scale}});
}

Node StrikeStage::SpeedLines(Millis time, double style, double length, double angle, double x) {
  const Node lines = RadiateLines(time, style, length, direction() * angle);
  return Own(lines.Loop(100).Z(910).Pos(X(x), 250000));
}

// Position and x scale are both mirrored, so a blast looks the same from either side. A negative
// `scale` would flip it again.
Millis StrikeStage::Blast(Millis time, const shots::Clip& clip, Point2D spot, double scale,
                          double z) const {
  const Node blast = shots::Spawn(time, clip, kBlastPrefix, kPlayBase);
  return PlayOut(blast.Pos(X(spot.x), spot.y).Scale(direction() * scale, scale).Z(z), clip);
}

Millis StrikeStage::FinishOff(Millis time, double x) const {
  CloneAllMessageParam();
  Wince(Figure(time));
  return Blast(time, {kBurst.frames, 250}, {x, ScreenHeight() / 2 + 160000}, 750);
}

void StrikeStage::ShowMissMarker(Millis time, Point2D start, double drift) const {
  const Node marker = Holder(time, UniqueName(kMissPrefix), kPlayBase).Z(900);
  marker.Pos(X(start.x), start.y);
  const Node picture =
      Sprite(time, marker + kMissPopup.suffix, marker, kMissPopup.picture).Pos(0, 0).Scale(70);
  // The drift is mirrored too: from 60000 with a drift of 80000, on a screen 960000 wide, the
  // marker flies from 540000 to 620000 for direction 1 and from 420000 to 340000 for -1.
  const Point2D end{X(start.x + drift), start.y + 50000};
  const Point2D bend = GetRelativelyPointFrom2Point({end.x, start.y - 30000}, end, 65, 0);
  marker.Run({ArcTo(kPopupFlight, bend, end, 1600)});
  // The picture fades on its own node while the holder flies, so neither motion disturbs the
  // other.
  picture.After(800).Run({FadeOut(800)});
  marker.RemoveAt(time + kPopupFlight);
}

void StrikeStage::ShowTargetPanel(Millis time) {
  if (IsAreaAttack()) Own(Node(kAreaPanel, time).Show());
}

void SetOpenSky(StrikeStage& stage, const OpenSky& set) {
  const double direction = stage.direction();
  const Node sky = stage.Sky("lzp-006").Pos(stage.X(0), ScreenHeight() / 2 + 200000);
  const Node ground = stage.Ground();
  for (const Node& plane : {sky, ground}) plane.Scale(110).Rotate(direction * 10);
  stage.BringInTarget(-105000, set.target_z, 2);

  // The turn cancels the tilt set above: 10 and then -10 for direction 1, the reverse for -1.
  // Changing one angle without the other leaves the horizon slanted.
  for (const Node& plane : {sky, ground}) {
    plane.At(set.zoom_start)
        .Run({RotateBy(set.zoom_time, direction * -10)})
        .Run({ScaleTo(set.zoom_time, 150)});
  }
  ground.At(set.zoom_start).Run({MoveBy(set.zoom_time, 0, -50000)});
  stage.Figure(set.zoom_start)
      .Run({ScaleTo(set.zoom_time, direction * 17, 17)})
      .Run({MoveBy(set.zoom_time, direction * 110000, -25000)});
  stage.SpeedLines(0, 1, 200000, 0, 0);
}

}  // namespace sortie::battle::mo
