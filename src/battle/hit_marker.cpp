/*
 * Handles one reported hit result. MarkHitResult first asks OtherHandler whether a different
 * message should take the work, and if so forwards it and stops. Otherwise ReadMiss gathers the
 * parameters into one Miss, and the current effect type picks the board, feature or duel path.
 * Those paths move the target's base or close-up at the moment of the hit, and LaunchMarker sends
 * a picture flying 200 later.
 */
#include "battle/hit_marker.h"

#include "battle/close_up.h"
#include "battle/playback.h"
#include "battle/popup_motion.h"
#include "battle/unit_base.h"
#include "battle/unit_model.h"
#include "host/skills.h"
#include "host/texts.h"
#include "kit/requests.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::battle {
namespace {

constexpr Millis kFlightTime = 1500;
constexpr Tag kMissLine = 1021;

struct Miss {
  Id result;
  Unit attacker;
  Unit target;
  Text picture;
  // The marker belongs on the attacker's side.
  bool at_attacker;
  // The target's, wherever the marker stands.
  Side side;
  Millis hit;

  Millis marker_start() const { return hit + 200; }
};

// Falls and lifts take their picture from the options; the other known results look the same for
// every handler. An unlisted result gives an empty name.
Text MarkerPicture(Id result, const MarkerOptions& options) {
  switch (result) {
    case kMiss:
      return "zd-060";
    case kClose:
      return "zd-062";
    case kFar:
      return "zd-063";
    case kFall:
      return options.fall_picture;
    case kLift:
      return options.lift_picture;
    default:
      return "";
  }
}

Miss ReadMiss(const MarkerOptions& options) {
  const Id result = param::Miss_Type.Int();
  const Unit target = param::target_role.Int();
  // `side` stays the target's even when `at_attacker` is set, so code that draws on the attacker's
  // side has to flip the direction itself.
  return {.result = result,
          .attacker = param::source_role.Int(),
          .target = target,
          .picture = MarkerPicture(result, options),
          .at_attacker = options.blames_attacker && (result == kFall || result == kLift),
          .side = SideOf(target),
          .hit = HitMoment()};
}

void ShakeBase(const Miss& miss) {
  const Point2D home = BaseHome(miss.target);
  const double swing = miss.side.direction() * 20000;
  // The moves go to absolute points around the home, and the last one ends on it, so the base
  // cannot drift. One pass takes 150, both together 300.
  Node(BaseName(miss.target), miss.hit)
      .Run({MoveTo(50, home.x + swing, home.y), MoveTo(50, home.x - swing, home.y),
            MoveTo(50, home), Repeat(2)});
}

bool IsDodged(const Miss& miss) { return miss.result == kMiss || miss.result == kClose; }

void DimLabel(const Miss& miss) {
  const CloseUp close_up(miss.target);
  for (const std::string& name : {close_up.name_label, close_up.rarity_icon}) {
    Node(name, miss.hit).Opacity(100).Run({MoveBy(50, 0, 45000)});
  }
}

void Dodge(const Miss& miss) {
  const CloseUp close_up(miss.target);
  // An obverse target moves only its image, a reverse one its whole base. The negated direction
  // sends either toward its own edge of the screen.
  Node(miss.side.Pick(close_up.image, close_up.base), miss.hit)
      .Run({MoveBy(150, -miss.side.direction() * 70000, 50000)})
      .Run({ScaleTo(150, 90)});
  DimLabel(miss);
}

// Returns the picture, which fades while its carrier flies.
Node LaunchMarker(const Miss& miss, Point2D start, const UIAction& flight) {
  const Millis time = miss.marker_start();
  // The unique name keeps several markers of one target apart. The flight runs on the carrier,
  // which leaves the picture's scale and fade to the caller.
  const Node carrier = Holder(time, UniqueName(BaseName(miss.target) + "_MissEffect_"), kImageBase);
  carrier.Pos(start).Z(900);
  if (miss.result == kMiss) RequestSound(time, "miss");
  const Node picture = Sprite(time, carrier + "_Miss", carrier, miss.picture).Pos(0, 0);
  carrier.Run({flight}).RemoveAt(time + kFlightTime);
  return picture;
}

void FlyOffBase(const Miss& miss, Point2D start, double heading) {
  // `heading` is 1 or -1 and turns both axes: from (100000, 200000), -1 ends at (60000, 140000),
  // down and to the left.
  const Point2D end{start.x + heading * 40000, start.y + heading * 60000};
  const UIAction flight =
      CurvedFlight(kFlightTime, {start.x, start.y + 20000}, end, miss.side.direction(), 1400);
  // The fade waits 1200 and lasts 300, so it ends with the flight of 1500, just when the carrier
  // is removed.
  LaunchMarker(miss, start, flight).Scale(60).After(1200).Run({FadeOut(300)});
}

void MarkBoardShot(const Miss& miss) {
  ShakeBase(miss);
  if (miss.result == kClose || miss.result == kFar) {
    ShowTextBadge(0, miss.attacker, GetClientShow("BattleInfo004"));
  }
  if (miss.at_attacker) {
    // An attacker may have no base on the board. The marker then starts from the target's home,
    // but still heads the attacker's way.
    const bool has_base = FindBaseHome(miss.attacker).has_value();
    FlyOffBase(miss, has_base ? BaseCentre(miss.attacker) : BaseHome(miss.target),
               -miss.side.direction());
  } else {
    FlyOffBase(miss, BaseCentre(miss.target), miss.side.direction());
  }
}

void MarkFeatureShot(const Miss& miss) {
  ShakeBase(miss);
  // The voice is requested ahead of the marker by the load time: with a hit at 1000 and a load
  // time of 300, at 900.
  RequestVoice(miss.marker_start() - global::VOICE_LOAD_TIME.Number(), BaseModel(miss.target),
               kMissLine);
  FlyOffBase(miss, BaseCentre(miss.target), miss.side.direction());
}

void MarkDuel(const Miss& miss) {
  if (IsDodged(miss)) Dodge(miss);

  const double direction = miss.side.direction();
  // For an obverse target the marker flies from x 260000 to 340000, or from 760000 to 790000 when
  // it belongs to the attacker. A reverse target mirrors this from the right edge.
  const double x = miss.side.Pick(260000.0, ScreenWidth() - 260000);
  const double y = ScreenHeight() / 2 + miss.side.Pick(5000, 25000);
  const Point2D start{x + direction * (miss.at_attacker ? 500000 : 0), y};
  const Point2D end{x + direction * (miss.at_attacker ? 530000 : 80000), y + 50000};
  const Point2D bend = GetRelativelyPointFrom2Point({end.x, y - 30000}, end, 65, 0);
  LaunchMarker(miss, start, ArcTo(kFlightTime, bend, end, 1600)).After(800).Run({FadeOut(800)});
  SendMessageForCompetitionEffectDelay(miss.marker_start() + kFlightTime, FX_MO_LAYER_REMOVE);
}

// The all-shot round only records a miss, and MO skills show their own.
std::optional<FxMessageId> OtherHandler() {
  // Tested first, so in an all-shot round even an MO skill's miss is only recorded.
  if (IsAllShotRound()) return FX_ALLSHOT_RECORD_MISS;
  if (!GetSkillHasCompetitionTag(global::CURRENT_SKILLID.Int(), kMoSkillTag)) return std::nullopt;
  return global::AIR_FIGHT_SKIP.Bool() ? FX_AIRFIGHT_MISS : FX_MO_MISS;
}

}  // namespace

void MarkHitResult(const MarkerOptions& options) {
  SetQueuePRI(kBattleQueue);  // It stays selected.
  CloneAllMessageParam();
  if (const auto message = OtherHandler()) {
    SendMessageForCompetitionEffectDelay(0, *message);
    return;
  }

  // Read only after the forwarding check, so a forwarded message neither closes the weapon panel
  // nor sets the step's duration here.
  const Miss miss = ReadMiss(options);
  const EffectType type = CurrentEffectType();
  SendMessageForCompetitionEffectDelay(miss.hit, FX_WEAPON_PANEL_CLOSE);
  if (IsBoardShot(type)) {
    MarkBoardShot(miss);
  } else if (type == EffectType::kFeature) {
    MarkFeatureShot(miss);
  } else if (type == EffectType::kRoll) {
    // A duel dims the label through Dodge, whatever the options say. `always_dims_label` therefore
    // matters only for the types that reach the next branch.
    MarkDuel(miss);
  } else if (options.always_dims_label && IsDodged(miss)) {
    DimLabel(miss);
  }
  SetStepDuration(type == EffectType::kCommon ? kShortStep : miss.hit + 1000);
}

}  // namespace sortie::battle
