// The banner of a round phase, with the dive bombers and the height mark that aircraft add to it.
#include "base/lists.h"
#include "battle/AirCraft/reactions.h"
#include "battle/playback.h"
#include "battle/stage_banner.h"
#include "kit/node.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/ui_messages.h"

namespace sortie::aircraft {
namespace {

using namespace battle;

constexpr Millis kRaidStart = 200;

// One plane's route. Both planes fly the same one, so it is written for the plane that enters from
// the left.
struct FlightPath {
  double start_y;
  UIAction flight;
  std::optional<double> pull_up;
};

// A climb past the top right corner while the sides are far apart, then ever deeper dives.
FlightPath PathOf(RoundPhase phase) {
  const double width = ScreenWidth();
  const double height = ScreenHeight();
  // Two control points and the end of the curve. Start and end lie at the screen's height, so the
  // control points alone set the depth: halfway along, the approach is at height / 4 - 262500 and
  // the melee at height / 4 - 300000.
  const auto dive = [&](Point2D bottom, double end_x) {
    return CreateBezier(4200, kTo, {width / 3, -350000}, bottom, {end_x, height});
  };
  if (phase == RoundPhase::kApproach)
    return {height, dive({width + 200000, -350000}, width + 100000), -25};
  if (phase == RoundPhase::kMelee) return {height, dive({width - 50000, -450000}, width), -55};
  // Any other phase gets the straight climb, and without a pull-up the plane keeps its angle.
  return {height / 2, AccelerateTo(3200, {width + 100000, height + 100000}, 2000), std::nullopt};
}

void FlyPlane(Text name, Text parent, Text frame_list, const FlightPath& path) {
  const Node plane = Frames(kRaidStart, name, parent, frame_list);
  // Starts left of the screen and unseen, and fades in on the way.
  plane.Opacity(0).Pos(-150000, path.start_y).Run({FadeIn(600)});
  plane.At(1500).Play(200);
  plane.Run({path.flight});
  if (path.pull_up) plane.At(1750).Run({RotateTo(800, *path.pull_up)});
}

void PlayAirRaid(RoundPhase phase) {
  RequestSound(kRaidStart, "air_raid_cutin");
  const FlightPath path = PathOf(phase);
  FlyPlane("TankBattleUI_PlayBaseOurPlane", kBannerBlackLayer, "stuka", path);
  // The second plane hangs on a holder at the right edge that is flipped sideways, so a local x
  // shows at width - x: the start at -150000 becomes width + 150000, and the shared path runs from
  // right to left.
  const Node mirror =
      Holder(kRaidStart, kBannerBlackLayer + "_Enemy_Plane_Base", kBannerBlackLayer);
  mirror.Pos(ScreenWidth(), 0).ScaleX(-100);
  FlyPlane("TankBattleUI_PlayBaseEnemyPlane", mirror, "stuka_red", path);
}

std::string PhaseValue(Tag tag, RoundPhase phase) {
  return getValue(FieldValues(tag), PhaseNumber(phase));
}

}  // namespace

void PlayRoundStageBanner() {
  const RoundPhase phase = PhaseOfRound(GetCompetitionTurn());
  // Leaves before the queue scope opens, so a round without a phase puts nothing on screen.
  if (phase == RoundPhase::kNone) return;
  const bool with_aircraft = global::BOOL_AIR_IN_BATTLE.Bool();
  const std::string distance = PhaseValue(kFieldDistancesTag, phase);

  const QueueScope queue;
  // Comes before the raid, whose planes and holder are children of the banner's black layer.
  OpenStageBanner(phase);
  if (with_aircraft) PlayAirRaid(phase);
  ShowRangeMark(distance,
                {.right_to_left = global::IS_ARABIC_BOOL.Bool(), .second_line = with_aircraft});
  ShowRangeVerdicts(distance);
  if (with_aircraft) ShowHeightMark(PhaseValue(kFieldHeightsTag, phase));
  CloseStageBanner(phase);
}

void AnswerFieldHeights() {
  // The whole list is sent, not just the value of the current phase, so the receiver needs no
  // further request when the phase changes.
  const TextList heights = FieldValues(kFieldHeightsTag);
  SendMessageForUIDelay(0, UI_FIELD_HEIGHTS, BoxList(heights.begin(), heights.end()));
}

}  // namespace sortie::aircraft
