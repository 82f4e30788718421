/*
 * Builds the shared pieces of the cut-ins and hit scenes as nodes on the cut-in layer or the play
 * base. Directions are mirrored by multiplying x offsets and x scales by the side's direction, so
 * one set of numbers serves both sides. The looping clouds have no end of their own and last until
 * their layer is removed.
 */
#include "battle/mo/scenery.h"

#include "base/numbers.h"
#include "host/skills.h"
#include "kit/forms.h"
#include "protocol/globals.h"

namespace sortie::battle::mo {
namespace {

struct Cloud {
  Node node;
  double size;
};

// The x of `start` and `drift` counts the way that `side` faces.
Cloud DriftCloud(Millis time, Text suffix, Side side, Point2D start, Point2D drift, Millis cycle) {
  const double size = random(120, 180);
  const Text picture =
      PickRandom<Text>({"lzp-003", "lzp-004", "lzp-007", "lzp-008", "lzp-009", "lzp-010"});
  const double across = side.direction() * drift.x;
  // The second move takes no time and undoes the first, so every pass starts from the same place
  // instead of wandering off.
  const Node cloud =
      Sprite(time, kCutInLayer + suffix, kCutInLayer, picture)
          .Pos(FromFixedCentre(side, start.x), start.y)
          .Run({MoveBy(cycle, across, drift.y), MoveBy(0, -across, -drift.y), Forever(2)});
  return {cloud, size};
}

// Moving and shrinking loop over the same `cycle`, so the cloud jumps back to its place and its
// size together. A size of 150 shrinks to 100 and then snaps back.
void PuffLeadingCloud(Millis time, Text suffix, Side side, Point2D start, Point2D drift,
                      Millis cycle) {
  const auto [cloud, size] = DriftCloud(time, suffix, side, start, drift, cycle);
  const double direction = side.direction();
  const double shrunk = size * 2 / 3;
  cloud.Scale(direction * size, size)
      .Run({ScaleTo(cycle, direction * shrunk, shrunk), ScaleTo(0, direction * size, size),
            Forever(2)});
}

}  // namespace

void NodeList::RemoveAt(Millis time) const {
  for (const Text name : names_) Node(name).RemoveAt(time);
}

Node CoverScreen(Text colour) { return FullScreen(0, kCutInLayer, kPlayBase, colour).Show(); }

Node WriteSkillName(const Node& plate, Point2D position) {
  return Label(plate.time(), kSkillName, plate, "", 70)
      .Pos(position)
      .Caption(GetSkillNickname(global::CURRENT_SKILLID.Int()))
      .Outline(3000)
      .Align(2)
      .Colour("SC_009");
}

Node SweepSkillName(Millis time, Side from, Millis duration, double y) {
  constexpr Text kPicture = "tgpd-011";
  // The anchor puts the plate just outside the edge that it enters from: its right end at x 0, or
  // its left end at the screen's width.
  const Node plate = Sprite(time, kSkillPlate, kPlayBase, kPicture)
                         .Anchor(from.Pick(100, 0), 0)
                         .Pos(from.Pick(0.0, ScreenWidth()), y)
                         .Z(800);
  const Point2D centre = PictureCentre(kPicture);
  WriteSkillName(plate, {centre.x + 45000, centre.y - 7000}).Fit(330000, 72000);
  return plate.Run({MoveTo(duration, from.Pick(ScreenWidth() + 160000, -160000.0), y)});
}

void DriftSky(Millis time, Side side, Text picture, Millis duration, double rise) {
  Sprite(time, kCutInLayer + "_bg", kCutInLayer, picture)
      .Anchor(35, 50)
      .Scale(side.direction() * 150, 150)
      .Pos(percentOf(ScreenWidth(), side.Pick(35, 65)), ScreenHeight() / 2)
      .Show()
      .Run({MoveBy(duration, side.direction() * -150000, rise)});
}

Node RadiateLines(Millis time, double style, double length, double angle) {
  CreateDifussionLineUINode(time, kRadiatingLines, kCutInLayer, style, 100, length, angle, 0, 360);
  return Node(kRadiatingLines, time);
}

void PuffClouds(Millis time, Side side, CloudReturn third_cloud) {
  PuffLeadingCloud(time, "_yun1", side, {540000, 370000}, {-500000, 200000}, 450);
  PuffLeadingCloud(time, "_yun2", side, {520000, 65000}, {-1200000, 400000}, 600);

  // The 450 here must match the one in the scaling below, or the cloud's jumps in place and size
  // drift apart.
  const auto [cloud, size] =
      DriftCloud(time + 200, "_yun3", side, {-300000, -100000}, {-280000, 500000}, 450);
  const double direction = side.direction();
  const double narrowed = size * (-random(6, 7) / 10) * direction;
  // The choice matters only for direction -1: a size of 150 is restored to 150 with `kBySide` and
  // to -150 with `kAlwaysLeft`. For direction 1 both give -150.
  const double restored = third_cloud == CloudReturn::kBySide ? -size * direction : -size;
  // The first pass starts from a scale of 120, the later ones from the random size.
  cloud.Scale(direction * -120, 120)
      .Run({ScaleTo(450, narrowed, size * 2 / 3), ScaleTo(0, restored, size), Forever(2)});
}

}  // namespace sortie::battle::mo
