/*
 * Plays a shell's impact on a unit in a duel as a chain of moments, where a step returns the time
 * from which the next one counts. Impact::Begin collects the hit from the play data and the
 * message's parameters. PlayImpactInDuel then draws a ricochet or a penetration with its blast,
 * and the resulting Outcome times the panel's close, the HP bars and the death burst.
 */
#include "battle/impact.h"

#include "base/lists.h"
#include "battle/unit_model.h"
#include "kit/requests.h"
#include "protocol/fx_messages.h"
#include "protocol/params.h"

namespace sortie::battle {
namespace {

using shots::PlayOut;

constexpr double kTiltDegrees = -60;

// When the damage shows, and when the weapon panel closes.
struct Outcome {
  Millis damage;
  Millis over;
};

// The inset counts from the unit's own edge. With the default rise of 100000 the anchor lies 15000
// below the middle of the screen on the obverse side, and 5000 above it on the reverse side.
Point2D Anchor(const Impact& impact, const ImpactLook& look) {
  return {impact.side.Pick(look.inset, ScreenWidth() - look.inset),
          ScreenHeight() / 2 - impact.side.Pick(115000, 95000) + look.rise};
}

// Returns when the node is gone.
Millis Linger(const Node& node, const Lingering& lingering) {
  // `ended` is the same node at the moment its clip finishes. The stay counts from there and the
  // fade fills it: a clip of 500 with a stay of 650 is gone after 1150.
  const Node ended = node.Play(lingering.clip.frame_time).After(lingering.clip.Length());
  if (lingering.fades_to) ended.Run({FadeTo(lingering.stay, *lingering.fades_to)});
  const Millis gone = ended.time() + lingering.stay;
  node.RemoveAt(gone);
  return gone;
}

void ShowBlast(Millis time, const Impact& impact, const ImpactLook& look, bool tilted) {
  const Blast& blast = look.blast;
  const Point2D anchor = Anchor(impact, look);
  const Node node = ImpactFrames(time, blast.clip);
  node.Pos(anchor.x + impact.direction() * blast.offset.x, anchor.y + blast.offset.y);
  // Only the x scale takes the direction's sign, which mirrors the clip for the reverse side
  // without turning it upside down.
  node.Scale(impact.direction() * blast.scale, blast.scale);
  if (tilted) node.Rotate(kTiltDegrees);
  PlayOut(node, blast.clip);
}

Outcome ShowRicochet(const Impact& impact, const ImpactLook& look) {
  constexpr Lingering kSparks{{"ricochet_fire", 70}, 650, 100};
  // Needs a look with a ricochet; ShowShell checks this before it calls.
  const RicochetLook& ricochet = *look.ricochet;
  const Point2D anchor = Anchor(impact, look);
  PlaySound(impact.time, "ricochet");
  const Node sparks = ImpactFrames(impact.time, kSparks.clip);
  sparks.Pos(anchor.x + impact.side.Pick(ricochet.obverse_shift, ricochet.reverse_shift), anchor.y);
  sparks.Scale(2 * impact.size).Rotate(impact.direction() * -90);
  const Millis gone = Linger(sparks, kSparks);
  return {gone, ricochet.holds_panel ? gone + kSparks.clip.Length() : gone};
}

Outcome ShowShell(const Impact& impact, const ImpactLook& look) {
  if (impact.ricochets && look.ricochet) return ShowRicochet(impact, look);
  const Millis blast = ShowPenetration(impact, look);
  // The damage shows as the blast starts, and the panel closes one blast later. An echo does not
  // delay either.
  return {blast, blast + look.blast.clip.Length()};
}

bool IsUnseen(const Impact& impact, Unseen unseen) {
  if (unseen == Unseen::kNever) return false;
  // An attacking aircraft hides the shell under both remaining settings; an aircraft as target
  // does so only under the wider one.
  return IsAircraft(param::source_role.Int()) ||
         (unseen == Unseen::kFromOrAtAircraft && IsAircraft(impact.unit));
}

}  // namespace

Impact Impact::Begin() {
  const BeHit hit = BeHit::FromPlayData();
  // The second entry of the play data holds the size. An empty list means the normal 100.
  const BoxList size = getValue(GetCompetitionEffectPlayData(), 2).List();
  NoteHit(HitMoment(), hit.unit);
  return {hit, HitMoment(), SideOf(hit.unit), size.empty() ? 100 : size.front().Number(),
          param::hitquality.Int() == kRicochet};
}

void PlayImpactInDuel(const Impact& impact, const ImpactLook& look) {
  // The figure reacts even when the shell is unseen. In that case the damage shows at once and the
  // panel waits for the reaction; otherwise the shell alone sets both times.
  const Millis reacted = ReactInDuel(impact.time, impact, look.reaction);
  const Outcome outcome =
      IsUnseen(impact, look.unseen) ? Outcome{impact.time, reacted} : ShowShell(impact, look);
  SendMessageForCompetitionEffectDelay(outcome.over, FX_WEAPON_PANEL_CLOSE);
  UpdateDuelHpBars(outcome.damage, impact.unit);
  ShowDeathBurst(outcome.damage, impact.side, look.death_frame_time);
}

Node ImpactFrames(Millis time, const Clip& clip, Text parent) {
  return shots::Spawn(time, clip, "ImageHit_", parent).Z(800);
}

Millis ShowPenetration(const Impact& impact, const ImpactLook& look) {
  const std::optional<Tilt> tilt = IsAircraft(impact.unit) ? look.at_aircraft : std::nullopt;
  const Point2D anchor = Anchor(impact, look);
  const Point2D offset = tilt ? tilt->offset : Point2D{};
  if (!look.sound.empty()) PlaySound(impact.time, look.sound);

  Millis time = impact.time;
  // Each stage starts when the one before is gone. Without stages `time` stays at the impact, and
  // the blast starts immediately.
  for (const Lingering& stage : look.penetration) {
    const Node node = ImpactFrames(time, stage.clip).Pos(anchor.x + offset.x, anchor.y + offset.y);
    node.Scale(impact.direction() * 2 * impact.size, 2 * impact.size);
    if (tilt) node.Rotate(kTiltDegrees);
    time = Linger(node, stage);
  }

  const bool blast_tilts = tilt && tilt->includes_blast;
  ShowBlast(time, impact, look, blast_tilts);
  // The echo repeats the blast but leaves `time` alone, so callers still get the start of the
  // first one.
  if (look.blast.echo > 0) {
    PlaySound(time + look.blast.echo, look.sound);
    ShowBlast(time + look.blast.echo, impact, look, blast_tilts);
  }
  return time;
}

void ShowDeathBurst(Millis time, Side side, Millis frame_time) {
  if (!param::bool_die.Bool()) return;
  const Clip burst{"behit_c", frame_time};
  PlayOut(ImpactFrames(time, burst).Pos(ScreenCentre()).Scale(side.direction() * 200, 200), burst);
}

}  // namespace sortie::battle
