// The older paratroop drop: shorter, silent and under a grey sky.
#include <algorithm>

#include "base/numbers.h"
#include "battle/CompetitionShenWu/air_fight.h"
#include "battle/playback.h"
#include "battle/support/banner_strike.h"
#include "battle/support/paratroops.h"

namespace sortie::competition_shen_wu::dormant {
namespace {

using namespace battle;
using namespace battle::support;

constexpr Millis kSecondHalf = 7000;

// Jumpers who left one plane: they come into sight 100 ms apart and drift alike.
struct Stick {
  std::vector<Point2D> positions;
  double scale;
  double scale_spread;
  Millis first_sighted;
  Point2D drift;
};

// Adds the name of every jumper to the cast, which the caller clears at kSecondHalf; a jumper left
// out of it would outlast that clearing.
void ShowJumpers(TextList& cast) {
  const double top = ScreenHeight();
  const Stick sticks[] = {
      {.positions = {{625000, top - 100000}, {655000, top - 150000}, {685000, top - 90000}},
       .scale = 10,
       .scale_spread = 0,
       .first_sighted = 1900,
       .drift = {20000, -20000}},
      {.positions = {{530000, 180000},
                     {570000, 210000},
                     {570000, 270000},
                     {670000, 162000},
                     {710000, 175000}},
       .scale = 15,
       .scale_spread = 5,
       .first_sighted = 1700,
       .drift = {40000, -20000}},
      {.positions = {{430000, top - 110000}, {450000, top - 95000}, {460000, top - 120000}},
       .scale = 5,
       .scale_spread = 0,
       .first_sighted = 2900,
       .drift = {10000, -10000}},
  };

  // Runs on through all the sticks, so the eleven jumpers are numbered 1 to 11. Starting again for
  // each stick would give several jumpers the same name.
  Id number = 0;
  for (const Stick& stick : sticks) {
    Millis sighted = stick.first_sighted;
    for (const Point2D position : stick.positions) {
      // A spread of 0 keeps the scale as given, while 15 with a spread of 5 falls between 15 and
      // 20.
      const double scale =
          stick.scale + (stick.scale_spread > 0 ? random(0, stick.scale_spread) : 0);
      const Node jumper =
          Paratrooper(0, Concat("_JumpParatrooper_", ++number), kJumperPicture, position, scale);
      // Jumpers are made hidden at 0 and shown at their own moment: the second stick appears at
      // 1700, 1800, 1900, 2000 and 2100. The drift repeats until the jumper is removed. Growth
      // sets in 300 to 1500 ms after the sighting, so that they do not grow in step.
      Tilt(jumper.Hide().Z(600), 15);
      jumper.At(sighted).Show().Run({MoveBy(3000, stick.drift.x, stick.drift.y), Forever()});
      jumper.At(sighted + random(300, 1500)).Run(KeepGrowing(2000, 105));
      cast.push_back(jumper.name());
      sighted += 100;
    }
  }
}

void ShowChutes(TextList& cast) {
  const double width = ScreenWidth();
  // A chute that names no z and growth gets 650 and 102. The one with 655 and 107 stands above the
  // others and grows faster.
  const struct {
    Point2D position;
    double scale;
    double z = 650;
    double growth = 102;
  } chutes[] = {
      {{150000, 240000}, 40},         {{230000, 300000}, 15},
      {{250000, 340000}, 10},         {{330000, 180000}, 100, 655, 107},
      {{320000, 350000}, 15},         {{width - 200000, 360000}, 50},
      {{width - 100000, 120000}, 50}, {{width - 50000, -50000}, 100},
  };

  Id number = 0;
  for (const auto& [position, scale, z, growth] : chutes) {
    const Node chute =
        Paratrooper(0, Concat(kParatrooper, ++number), kChutePicture, position, scale);
    chute.Z(z).Run(KeepGrowing(2000, growth));
    SwaySideways(chute, scale);
    cast.push_back(chute.name());
  }
}

}  // namespace

void OpenParatroopStrikeOld() { OpenDrop(18000); }

void PlayParatroopDropOld() {
  const QueueScope queue;
  if (!BeginDrop()) return;

  // The sky is not part of the cast, so the clearing at kSecondHalf leaves it in place for the
  // second half.
  OpenSky().State(kGreyed);
  TextList cast = DriftClouds(0, kFirstClouds);
  std::ranges::move(FlyPlanes(kFirstPlanes, kFirstWave, 0), std::back_inserter(cast));
  ShowJumpers(cast);
  ShowChutes(cast);
  // The wipe starts kWipeLead ahead of 7000, the moment at which the whole cast goes and the close
  // chutes come. The removals are issued before the same kFirstClouds are laid again for that
  // moment.
  ClosingWipe(kSecondHalf - kWipeLead);
  for (const Text name : cast) RemoveUINode(kSecondHalf, name, false);

  DriftClouds(kSecondHalf, kFirstClouds);
  ShowCloseChutes(kSecondHalf, {40, 15, 10, 15, 50, 50}, false);
  TumbleIntoGlass(kSecondHalf);
}

}  // namespace sortie::competition_shen_wu::dormant
