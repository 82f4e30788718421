// The shells fly out past the viewer, then come back in pairs and burst beside the target.
#include "base/lists.h"
#include "battle/CompetitionShenWu/mo_skills.h"
#include "battle/mo/hit_scenes.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;
using namespace battle::mo;

// An outward shell has finished its flight at 550 and is cleared here, so there is a pause of 700
// before the first salvo comes back at 1550.
constexpr Millis kVolleyEnd = 850;
constexpr Millis kFirstSalvo = kVolleyEnd + 700;
constexpr Millis kLaunchDelay = 50;
constexpr Millis kFlight = 500;
constexpr Millis kLanding = kLaunchDelay + kFlight;

// The drift is a distance to travel, while the other two points are starting places. The angle
// serves both the way out and the way back.
struct Shell {
  Point2D outward_from;
  Point2D drift;
  Point2D inward_from;
  double angle = 0;
};

// A first shell's points count from the middle of the screen. A second shell's count from the
// middle of its bottom edge, with x the other way.
struct Pair {
  Shell first;
  Shell second;
  double size = 0;
};

// A fourth salvo has none, and its shells cannot be seen.
Pair PairOf(Id salvo) {
  // Entries are looked up from 1, as the salvos are counted.
  return getValue<Pair>({{{{250000, 40000}, {550000, -50000}, {550000, -10000}, 0},
                          {{300000, 75000}, {-350000, -150000}, {650000, -75000}, -150},
                          1},
                         {{{400000, 160000}, {650000, -80000}, {600000, 120000}, 10},
                          {{0, -50000}, {30000, -200000}, {0, -200000}, -78},
                          0.85},
                         {{{320000, -240000}, {750000, -400000}, {450000, -300000}, -35},
                          {{480000, 380000}, {-600000, 60000}, {650000, 400000}, 160},
                          1.05}},
                        salvo);
}

Point2D FirstPoint(Point2D point) { return {point.x, ScreenHeight() / 2 + point.y}; }
// A point of {300000, 75000} becomes {-300000, 75000}; its height already counts from the bottom
// edge and needs no change.
Point2D SecondPoint(Point2D point) { return {-point.x, point.y}; }

// The start, the angle and the scales are given unmirrored, because Fly turns them to the stage's
// side. The move is used as it stands, so the caller must have mirrored it already.
struct Flight {
  Millis start;
  Point2D from;
  double angle;
  UIAction move;
  double start_scale;
  double end_scale;
};

Node Fly(const StrikeStage& stage, const Flight& flight) {
  const double facing = -stage.direction();
  return Sprite(flight.start, UniqueName("Daodan_Cannon_"), kPlayBase, "lzp-005")
      .Pos(stage.X(flight.from.x), flight.from.y)
      .Scale(facing * flight.start_scale, flight.start_scale)
      .Rotate(facing * flight.angle)
      .Z(900)
      .After(kLaunchDelay)
      .Run({flight.move, Ease(250)})
      .Run({ScaleTo(kFlight, facing * flight.end_scale, flight.end_scale), Ease(250)});
}

// Growing from 80 to 120 brings the shells toward the viewer. The shells of all salvos leave
// together at 0, whatever their number.
void FlyOut(const StrikeStage& stage, const Pair& pair) {
  const auto fly = [&](const Shell& shell, Point2D from) {
    const UIAction drift = MoveBy(kFlight, stage.direction() * shell.drift.x, shell.drift.y);
    Fly(stage, {0, from, shell.angle, drift, 80 * pair.size, 120 * pair.size}).RemoveAt(kVolleyEnd);
  };
  fly(pair.first, FirstPoint(pair.first.outward_from));
  fly(pair.second, SecondPoint(pair.second.outward_from));
}

// Here the scale falls from 120 to 20 and the move goes to an absolute spot, so wherever a shell
// starts it ends where its blast will be. With a start of 1550 and a lag of 200, the first shell
// lands at 2100 and the second at 2300.
void FlyIn(const StrikeStage& stage, const Pair& pair, Millis start, Millis lag) {
  const auto fly = [&](Millis time, Point2D from, double angle, Point2D spot) {
    const UIAction dive = MoveTo(kFlight, stage.X(spot.x), spot.y);
    return Fly(stage, {time, from, angle, dive, 120 * pair.size, 20 * pair.size});
  };
  fly(start, FirstPoint(pair.first.inward_from), pair.first.angle, FirstBlastSpot())
      .RemoveAt(start + kLanding);
  fly(start + lag, SecondPoint(pair.second.inward_from), pair.second.angle, SecondBlastSpot())
      .RemoveAt(start + lag + kLanding + 150);
}

void PlayHits(Text hit_result, Id count, Millis lag) {
  // The first blast is given the landing time of a shell, so the burst appears just as the first
  // shell is removed. A change to the flight time reaches both through kLanding.
  const Salvos salvos{.count = count, .start = kFirstSalvo, .first_blast = kLanding, .lag = lag};
  StrikeStage stage(param::Role_Index.Int(), hit_result);
  SetOpenSky(stage, {.target_z = 900, .zoom_start = 350, .zoom_time = 800});
  for (Id salvo = 1; salvo <= count; ++salvo) FlyOut(stage, PairOf(salvo));
  for (Id salvo = 1; salvo <= count; ++salvo) {
    FlyIn(stage, PairOf(salvo), salvos.StartOf(salvo), lag);
  }
  PlaySalvos(stage, salvos);
}

}  // namespace

void PlayMoTwinCannonHits() {
  PlayHits(global::AOE_HIT_RESULT.String(), param::Shoot_RoundNum.Int(), 0);
}

// Differs from the full scene in its source as well: the result comes from the message's own
// hit_result, not from the global one.
void dormant::PlayMoTwinCannonHitsSingleSalvo() { PlayHits(param::hit_result.String(), 1, 200); }

}  // namespace sortie::competition_shen_wu
