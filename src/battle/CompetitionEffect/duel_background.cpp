// What makes a duel look fast: the moving background and the speed lines.
#include "base/numbers.h"
#include "battle/CompetitionEffect/duel.h"
#include "battle/close_up.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "protocol/battle_frame.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {
namespace {

using namespace battle;

constexpr double kLeftward = -1;
constexpr double kRightward = 1;
constexpr Id kScrollTag = 100;

// The farther back a layer lies, the less it moves. The moves add up; nothing puts a layer back.
void MoveBackground(Millis duration, double distance, Id close_layer_tag) {
  // Each layer's move is derived from the one in front of it. With a distance of -1200 and rates
  // of 2 and 3, the middle layer moves -600 and the far one -200. Neither rate may be 0, as both
  // are divisors.
  const double middle = distance / global::BG_RATE.Number();
  const double far = middle / global::BG_RATE_1.Number();
  Node(frame::kClosePicture).Run({MoveBy(duration, distance, 0)}, close_layer_tag);
  Node(frame::kMiddlePicture).Run({MoveBy(duration, middle, 0)});
  Node(frame::kFarPicture).Run({MoveBy(duration, far, 0)});
}

// Distance counts in screen widths, so 0.5 scrolls the close layer by half a screen while the
// missile flies.
void Scroll(double direction) {
  const QueueScope queue;
  const double distance = direction * param::Distance.Number() * ScreenWidth();
  MoveBackground(global::MISSILE_FLY_TIME.Number(), distance, kScrollTag);
}

// SLOW_DISTANCE is used as it is, not multiplied by the screen width, and the time comes from the
// message. The moves go on a named queue, unlike those of Scroll.
void Drift(double direction) {
  const QueueScope queue("Competition_Common_Move");
  MoveBackground(param::move_time.Number(), direction * global::SLOW_DISTANCE.Number(), 0);
}

// Sets the position outright, so the close layer loses what its moves had added up to; the middle
// and far layers keep theirs.
void AnchorCloseLayer(double anchor_x, double x) {
  const QueueScope queue;
  Node(frame::kClosePicture).Anchor(anchor_x, 0).Pos(x, 0);
}

struct SpeedLine {
  Text picture;
  // The others start at the screen's left edge.
  bool centred;
  double above_middle;
  double z;
  // The others show together with the next line.
  bool takes_a_step;
};

constexpr SpeedLine kSpeedLines[] = {
    {"sdxa-001", false, 0, 250, true}, {"sdxa-002", true, -80000, 250, true},
    {"sdxa-003", false, 0, 10, false}, {"sdxa-004", true, 50000, 250, true},
    {"sdxa-005", true, 0, 250, true},  {"sdxa-006", true, 0, 10, true},
    {"sdxa-007", false, 0, 10, false}, {"sdxa-008", true, 0, 250, true},
    {"sdxa-009", true, 0, 250, true},  {"sdxa-010", true, 0, 250, true},
};

struct SpeedLineRun {
  Text layer;
  int count;
  double scale;
  // The older lines keep their height.
  bool scales_height;
  double jitter;
};

void PlaySpeedLines(const SpeedLineRun& run) {
  const double direction = param::Direction.Number();
  const Millis step = global::MISSILE_FLY_TIME.Number() / run.count;
  Millis time = 0;
  for (int i = 0; i < run.count; ++i) {
    const SpeedLine& line = kSpeedLines[i % std::ssize(kSpeedLines)];
    const double jitter = run.jitter > 0 ? random(-run.jitter, run.jitter) : 0;
    const Node speed_line =
        Sprite(time, Concat(run.layer, "_SpeedLine_", i + 1), run.layer, line.picture)
            .Anchor(line.centred ? 50 : 0, 50)
            .Pos(line.centred ? ScreenWidth() / 2 : 0,
                 ScreenHeight() / 2 + line.above_middle + jitter)
            .ScaleX(direction * run.scale);
    // Direction goes into the horizontal scale alone: -1 mirrors a line without turning it upside
    // down.
    if (run.scales_height) speed_line.ScaleY(run.scale);
    speed_line.Z(line.z).RemoveAt(time + step);
    if (line.takes_a_step) time += step;
  }
}

}  // namespace

void ScrollBackgroundLeft() { Scroll(kLeftward); }
void ScrollBackgroundRight() { Scroll(kRightward); }
void DriftBackgroundLeft() { Drift(kLeftward); }
void DriftBackgroundRight() { Drift(kRightward); }
void AnchorBackgroundLeft() { AnchorCloseLayer(0, 0); }
// An anchor of 100 placed at the screen's width lays the picture's right edge on the screen's
// right edge.
void AnchorBackgroundRight() { AnchorCloseLayer(100, ScreenWidth()); }

void ShowSpeedLines() {
  PlaySpeedLines(
      {.layer = kPlayBase, .count = 20, .scale = 400, .scales_height = true, .jitter = 35000});
}
// A count of 10 matches the table's length, so each picture shows once.
void dormant::ShowSpeedLines() {
  PlaySpeedLines(
      {.layer = kImageBase, .count = 10, .scale = 100, .scales_height = false, .jitter = 0});
}

void FlashScreen() {
  const QueueScope queue;
  Layer(0, kCutInLayer, kPlayBase, "IC_002", ScreenWidth(), ScreenHeight())
      .Anchor(0, 0)
      .Pos(0, 0)
      .RemoveAt(100);
}

}  // namespace sortie::competition_effect
