// The paratroop drop: planes and jumpers from afar, then a wipe and the chutes from close by.
#include <algorithm>

#include "base/numbers.h"
#include "battle/CompetitionStatus/support_strikes.h"
#include "battle/playback.h"
#include "battle/support/banner_strike.h"
#include "battle/support/paratroops.h"
#include "host/audio.h"

namespace sortie::competition_status {
namespace {

using namespace battle;
using namespace battle::support;

constexpr Millis kJumpTime = 1500;
// The first half is cleared and the second half built at this one moment.
constexpr Millis kSecondHalf = 9500;

constexpr PlaneWave kSecondWave = {{
    {{-250000, 50000}, {50000, -100000}},
    {{-50000, 55000}, {650000, 0}},
    {{100000, 170000}, {850000, 55000}},
    {{-300000, 270000}, {100000, 100000}},
}};

struct Jumper {
  Point2D position;
  double scale;
  // How long after the jump it comes into sight.
  Millis soonest;
  // A jumper listed with a single time gets no random range and comes into sight exactly then.
  Millis latest = soonest;
};

// Built on each call because the places depend on the screen's size. The order counts too, as a
// jumper's place in the list gives its node number.
std::vector<Jumper> Jumpers() {
  const double width = ScreenWidth();
  const double height = ScreenHeight();
  return {
      {{150000, 280000}, 25, 500, 1000},
      {{260000, 300000}, 25, 500, 1000},
      {{230000, 200000}, 25, 500, 1000},
      {{350000, 210000}, 25, 500, 1000},
      {{400000, 130000}, 25, 500, 1000},
      {{width / 2 + 47000, height / 2}, 55, 0},
      {{width / 2 + 240000, 240000}, 40, 210},
      {{width - 150000, 80000}, 40, 240},
      {{280000, height - 50000}, 15, 5500, 6000},
      {{310000, height - 80000}, 15, 5500, 6000},
      {{400000, height - 100000}, 15, 5500, 6000},
      {{width - 250000, height - 100000}, 25, 4500, 5200},
      {{width - 200000, height - 50000}, 25, 4500, 5200},
      {{width - 180000, height - 130000}, 25, 4500, 5200},
      {{width - 180000, height - 200000}, 25, 4500, 5200},
  };
}

// The sideways moves cancel and the downward ones add up, so each round sinks by 11000 without
// drifting off.
ActionList SwayAndSink() {
  return {AccelerateBy(2000, 10000, -1000, 0), AccelerateBy(2000, -10000, -10000, 0), Forever()};
}

// Returns the jumper at the moment its chute opens.
Node Jump(const Jumper& jumper, Id number) {
  const Millis sighted =
      jumper.soonest < jumper.latest ? random(jumper.soonest, jumper.latest) : jumper.soonest;
  // The jumper exists from the jump on but is transparent, so it is already growing and swaying
  // when it fades in.
  const Node node = Paratrooper(kJumpTime, Concat(kParatrooper, number), kJumperPicture,
                                jumper.position, jumper.scale);
  Tilt(node.Opacity(0), 25);
  node.Run(KeepGrowing(1000, 107));
  // A random start keeps the jumpers from swaying in step.
  node.After(random(0, 1000)).Run(SwayAndSink());
  // One sighted 500 after the jump at 1500 fades in at 2000 and opens its chute at 4000.
  return node.After(sighted).Run({FadeIn(1000)}).After(2000);
}

Node OpenChute(Millis time, const Jumper& jumper, Id number) {
  const Node chute = Paratrooper(time, Concat("_Paratrooper2_", number), kChutePicture,
                                 jumper.position, 1.8 * jumper.scale);
  const double tilt = Tilt(chute.Opacity(0), 25);
  chute.Run(SwayAndSink());
  // Undoes the tilt drawn above, so the chute opens askew and then rights itself.
  SwingUpright(chute, tilt);
  return chute.Run({FadeIn(500), ScaleBy(4000, 150, 150)});
}

void PlayFirstHalf() {
  OpenSky();
  PlaySoundEffectDelay(0, "parachute_jump", false);
  TextList cast = DriftClouds(0, kFirstClouds);
  // These planes have their own removal at 6000 and stay out of the cast; the second wave, from
  // 4000 on, joins it.
  for (const Text plane : FlyPlanes(kFirstPlanes, kFirstWave, 0)) Node(plane).RemoveAt(6000);
  std::ranges::move(FlyPlanes("_plane2_BG_", kSecondWave, 4000), std::back_inserter(cast));

  Id number = 0;
  for (const Jumper& jumper : Jumpers()) {
    const Node falling = Jump(jumper, ++number);
    // The node stands at the moment the chute opens, so the jumper vanishes just as its chute
    // starts to appear.
    falling.Remove();
    cast.push_back(falling.name());
    cast.push_back(OpenChute(falling.time(), jumper, number).name());
  }

  // Starts ahead of the change by its lead, to hide the swap of scenes.
  ClosingWipe(kSecondHalf - kWipeLead);
  // Before the second half is built, as its chutes take the names of the first six jumpers.
  for (const Text name : cast) Node(name).RemoveAt(kSecondHalf);
}

void PlaySecondHalf() {
  DriftClouds(kSecondHalf, "_Cloud_IMG_BG2_");
  ShowCloseChutes(kSecondHalf, {50, 25, 20, 25, 60, 60}, true);
  PlaySoundEffectDelay(kSecondHalf, "parachute_dizzy", false);
  const Node glass = TumbleIntoGlass(kSecondHalf);
  glass.Run({MoveBy(100, 0, 20000), MoveBy(100, 0, -20000), Repeat(2)});
  // The returned node carries the time of the collision, so the shake and this sound begin
  // together.
  PlaySoundEffectDelay(glass.time(), "parachute_break", false);
}

}  // namespace

void OpenParatroopStrike() { OpenDrop(17000); }

void PlayParatroopDrop() {
  const QueueScope queue;
  // On false nothing is built, and the queue scope still closes on return.
  if (!BeginDrop()) return;
  PlayFirstHalf();
  PlaySecondHalf();
}

}  // namespace sortie::competition_status
