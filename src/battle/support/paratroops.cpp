/*
 * Supplies the beats from which a paratroop drop is put together: clouds, planes, chutes and the
 * crash into the glass. The builders place their nodes under the sky layer, which therefore has to
 * stand first, and several return names, nodes or angles with which the caller can go on.
 */
#include "battle/support/paratroops.h"

#include "base/numbers.h"
#include "battle/mo/opener.h"
#include "protocol/params.h"

namespace sortie::battle::support {

bool BeginDrop() {
  mo::EnterMoStyle();
  CloneAllMessageParam();
  param::Fire_Frame.Set("openfire_tegong");
  return !mo::SkipFollowUp();
}

TextList DriftClouds(Millis time, Text suffix) {
  TextList clouds;
  for (int number = 1; number <= 6; ++number) {
    const Node cloud = RandomCloud(time, Concat(kSkyLayer, suffix, number), kSkyLayer);
    // The clouds stand 180000 apart, from x = -420000 for the first to 480000 for the sixth.
    cloud.Pos(180000 * number - 600000, random(100000, ScreenHeight() - 100000));
    Stretch(cloud, 100, 400);
    cloud.Run({MoveBy(3000, 100000, 0), Forever()});
    clouds.push_back(cloud.name());
  }
  return clouds;
}

TextList FlyPlanes(Text suffix, const PlaneWave& wave, Millis take_off) {
  // The nearer a plane, the faster it crosses.
  constexpr struct {
    double scale;
    Millis crossing;
  } kPlanes[] = {{30, 5000}, {40, 4000}, {30, 5000}, {20, 6000}};

  TextList planes;
  // The same index reads the wave and kPlanes, so the two need equal lengths.
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const auto [from, to] = wave[i];
    planes.push_back(Concat(kSkyLayer, suffix, i + 1));
    Sprite(0, planes.back(), kSkyLayer, "sbtx-001")
        .Anchor(50, 50)
        .Pos(from.x, ScreenHeight() + from.y)
        .Scale(kPlanes[i].scale)
        .At(take_off)
        .Run({MoveTo(kPlanes[i].crossing, ScreenWidth() + to.x, to.y)});
  }
  return planes;
}

Node Paratrooper(Millis time, Text name, Text picture, Point2D position, double scale) {
  return Sprite(time, kSkyLayer + name, kSkyLayer, picture)
      .Anchor(50, 50)
      .Pos(position)
      .Scale(scale);
}

ActionList KeepGrowing(Millis period, double percent) {
  return {ScaleBy(period, percent, percent), Forever()};
}

double Tilt(const Node& node, double most) {
  const double angle = random(-most, most);
  node.Rotate(angle);
  return angle;
}

// Takes back exactly the angle given, so `tilt` has to be what Tilt returned for this same chute.
void SwingUpright(const Node& chute, double tilt) {
  chute.Run({RotateBy(random(2000, 8000), -tilt)});
}

void SwaySideways(const Node& chute, double scale) {
  const Millis wait = random(0, 1000);
  // At a scale of 50 a swing takes 40000 ms and reaches 15000; at 200 it takes 10000 ms and
  // reaches 60000. The scale must not be zero.
  const Millis swing = 20000 / (scale / 100);
  const double reach = 30000 * scale / 100;
  const double speed_out = random(0, 100000);
  const double speed_back = random(50000, 100000);
  // The way back undoes the way out, so the endless repeat does not carry the chute off.
  chute.After(wait).Run({AccelerateBy(swing, reach, 0, speed_out),
                         AccelerateBy(swing, -reach, 0, speed_back), Forever()});
}

void ShowCloseChutes(Millis time, const std::array<double, 6>& scales, bool tilted) {
  const double width = ScreenWidth();
  // One place for each entry of `scales`; a longer array would read past the end.
  const Point2D places[] = {{150000, 250000}, {230000, 350000},         {250000, 390000},
                            {320000, 350000}, {width - 200000, 410000}, {width - 100000, 170000}};
  for (std::size_t i = 0; i < scales.size(); ++i) {
    const Node chute =
        Paratrooper(time, Concat(kParatrooper, i + 1), kChutePicture, places[i], scales[i]);
    chute.Z(655).Run(KeepGrowing(1000, 110));
    if (tilted) SwingUpright(chute, Tilt(chute, 25));
    SwaySideways(chute, scales[i]);
  }
}

Node TumbleIntoGlass(Millis start) {
  constexpr int kTurns = 10;
  constexpr Millis kTurnTime = 300;
  const Node paratrooper = Sprite(start, kSkyLayer + "_Center_Paratrooper", kSkyLayer, "sbtx-004");
  paratrooper.Pos(ScreenCentre()).Rotate(60).Scale(70).Z(700);
  // Ten turns of 300 ms rotate the figure by 750 degrees and enlarge it about fourfold, since each
  // growth of 115 percent builds on the last.
  for (int turn = 0; turn < kTurns; ++turn) {
    paratrooper.After(turn * kTurnTime)
        .Run({RotateBy(kTurnTime, 75)})
        .Run({ScaleBy(kTurnTime, 115, 115)});
  }

  // The glass appears 50 ms before the last turn ends, at 2950 for a start of 0, and takes those
  // 50 ms to reach its full size. Its Z of 750 covers the paratrooper's 700.
  const Millis crash = start + kTurns * kTurnTime - 50;
  const Node glass = Sprite(crash, kClosingWipe + "_GlassBreak_Frame", kSkyLayer, "sbtx-006");
  glass.Pos(ScreenCentre()).Scale(75).Z(750).Run({ScaleTo(50, 250)});
  // The glass is a child of this layer, so it goes too, 3000 ms after it broke.
  Node(kSkyLayer).RemoveAt(crash + 3000);
  return glass;
}

}  // namespace sortie::battle::support
