// A status comes or goes: its icon and name leave the unit's base, or burst beside it in a duel.
#include "battle/CompetitionStatus/statuses.h"
#include "battle/playback.h"
#include "battle/popup_motion.h"
#include "battle/unit_base.h"
#include "host/skills.h"
#include "host/texts.h"
#include "protocol/fx_messages.h"
#include "protocol/params.h"

namespace sortie::competition_status {

using namespace battle;

namespace {

constexpr Millis kPopupLife = 1500;

constexpr Millis kEmblemGrowth = 500;
constexpr Millis kEmblemRecoil = 165;
constexpr Millis kEmblemBurst = 770;
// The burst starts at 500 + 165 = 665 after the change's start, and the emblem is gone at 665 +
// 770 = 1435. FillEmblem, BurstEmblem and the timing in AnnounceGain lean on these sums.
constexpr Millis kBurstStart = kEmblemGrowth + kEmblemRecoil;
constexpr Millis kEmblemLife = kBurstStart + kEmblemBurst;

struct Look {
  Text colour;
  Text full_ring;
  Text void_ring;
};
constexpr Look kPlainLook{"CS_1", "", ""};

Look LookOf(Status status) {
  switch (GetStatusType(status)) {
    case kBuff:
      return {"SC_031", "zdjm-042", "zdjm-043"};
    case kDebuff:
      return {"SC_073", "zdjm-040", "zdjm-041"};
    default:
      return kPlainLook;
  }
}

// What the message being handled tells of.
struct Change {
  // Members are initialised in this order, so `unit` must stay above `side`, which is worked out
  // from it. The params are read when the object is built.
  Unit unit = param::target_role.Int();
  Status status = param::StatusID.Int();
  Side side = SideOf(unit);
  Millis start = HitMoment();
};

// The icon stands on the point and the words hang below it. Returns what carries both.
Node Popup(const Change& change, Point2D point, Text colour, Text words_key) {
  const Millis start = change.start;
  const Node holder =
      Holder(start, UniqueName(BaseName(change.unit) + "_StatusEffect_"), kImageBase)
          .Pos(point)
          .Z(900);
  const Node icon =
      Sprite(start, holder + "_Icon", holder, GetStatusIcon(change.status)).Anchor(50, 0).Pos(0, 0);
  const Node words = Label(start, holder + "_Text", holder, "", 16)
                         .Anchor(50, 100)
                         .Pos(0, 0)
                         .Colour(colour)
                         .Caption(GetClientShow(words_key, {GetStatusName(change.status)}));
  // The fade takes the last 300 of 1500: it begins at 1200 and ends just as the holder is removed.
  for (const Node& part : {icon, words}) part.After(kPopupLife - 300).Run({FadeOut(300)});
  return holder.RemoveAt(start + kPopupLife);
}

// Both coordinates of the end depend on the side, but the height of the origin does not. From
// (100000, 200000), direction 1 gives the origin (80000, 220000) and the end (120000, 260000);
// direction -1 gives (120000, 220000) and (80000, 140000).
void FlyOffBase(const Change& gain, Point2D from) {
  const double direction = gain.side.direction();
  const Point2D origin{from.x - 20000 * direction, from.y + 20000};
  const Point2D end{from.x + 20000 * direction, from.y + 60000 * direction};
  Popup(gain, from, LookOf(gain.status).colour, "BattleInfo005")
      .Run({CurvedFlight(kPopupLife, origin, end, direction, 2000)})
      .Run(Throb());
}

// The suffix alone tells the names apart, so a shell and a separate core need different ones.
Node EmblemHolder(const Change& gain, Text suffix) {
  return Holder(gain.start, kImageBase + suffix, kImageBase)
      .Pos(gain.side.Pick(260000.0, ScreenWidth() - 260000), ScreenHeight() / 2 - 15000)
      .Z(900)
      .Scale(10)
      .RemoveAt(gain.start + kEmblemLife);
}

// All pieces are named after the shell, also those that stand in the core.
void FillEmblem(const Change& gain, const Node& shell, const Node& core) {
  const Millis start = gain.start;
  const Look look = LookOf(gain.status);
  const Node pieces[] = {
      Sprite(start, shell + "_CycleFull", core, look.full_ring).Pos(0, 0),
      Sprite(start, shell + "_CycleVoid", shell, look.void_ring).Pos(0, 0),
      Sprite(start, shell + "_Icon", core, GetStatusIcon(gain.status)).Anchor(50, 0).Pos(0, 4000),
      Label(start, shell + "_Name", core, "", 24)
          .Anchor(50, 100)
          .Pos(0, -4000)
          .Colour(look.colour)
          .Caption(GetStatusName(gain.status)),
  };
  // Faded in by 500, the pieces hold until 665 and then thin out to 100, not to 0. The removal of
  // their holders at 1435 ends them.
  for (const Node& piece : pieces) {
    piece.Opacity(0).Run({FadeTo(kEmblemGrowth, 255)});
    piece.After(kBurstStart).Run({FadeTo(kEmblemBurst, 100)});
  }
}

// The shell bursts. A core of its own shrinks into the unit's base meanwhile.
void BurstEmblem(const Change& gain, bool separate_core) {
  const Node shell = EmblemHolder(gain, "_StatusBase");
  const Node core = separate_core ? EmblemHolder(gain, "_StatusBase1") : shell;
  FillEmblem(gain, shell, core);
  // The three steps fill the emblem's life exactly, so the shell swells until it is removed. With
  // a separate core, only the void ring swells with it.
  shell.Run({ScaleTo(kEmblemGrowth, 100), ScaleTo(kEmblemRecoil, 70), ScaleTo(kEmblemBurst, 900)});
  // A shared core is the shell itself, and the scaling below would clash with the shell's own.
  if (!separate_core) return;
  core.Run({ScaleTo(kEmblemGrowth, 100)});
  core.After(kBurstStart)
      .Run({ScaleTo(kEmblemBurst, 25)})
      .Run({MoveTo(kEmblemBurst, BaseHome(gain.unit))});
}

void AnnounceGain(const Change& gain, Point2D base_centre, bool separate_core) {
  // DrawMarkersAfterGain takes its unit from `Role_Index`, while the change came with
  // `target_role`.
  param::Role_Index.Set(gain.unit);
  const EffectType type = CurrentEffectType();
  if (type == EffectType::kRoll) {
    BurstEmblem(gain, separate_core);
    SendMessageForCompetitionEffectDelay(gain.start + kEmblemLife, FX_STATUS_ROWS_REBUILD);
    // The wait covers the emblem's whole length; the popup on the other branch asks for none. For
    // kNone nothing is shown and no rebuild is requested.
    delayProcessNextCompetitionProto(kEmblemLife);
  } else if (type != EffectType::kNone) {
    FlyOffBase(gain, base_centre);
    SendMessageForCompetitionEffectDelay(gain.start + kPopupLife, FX_STATUS_ROWS_REBUILD);
  }
}

}  // namespace

void ShowGainedPopup() {
  const Change gain;
  AnnounceGain(gain, BaseCentre(gain.unit), /*separate_core=*/true);
}

void dormant::ShowGainedPopupInPlace() {
  const Change gain;
  AnnounceGain(gain, AimPoint(gain.unit), /*separate_core=*/false);
}

void ShowLostPopup() {
  const Change loss;
  Popup(loss, BaseHome(loss.unit), kPlainLook.colour, "BattleInfo006")
      .Run({MoveBy(kPopupLife, 0, 150000 * loss.side.direction())});
  CloneAllMessageParam();
  // DrawMarkersAfterLoss reads `Role_Index` and `StatusID`. This message is timed to the popup's
  // start, unlike the one after a gain, which waits for the end.
  param::Role_Index.Set(loss.unit);
  SendMessageForCompetitionEffectDelay(loss.start, FX_STATUS_ICON_REMOVE);
}

}  // namespace sortie::competition_status
