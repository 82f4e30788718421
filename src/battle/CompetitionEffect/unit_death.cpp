/*
 * Shows the death of a unit on its base and, for some effect types, in the close-up. MarkUnitDead
 * drives it: it takes the unit from the event data, greys the base at the reaction moment, adds
 * what the effect type calls for and sets the length of the step. In an all-shot round it only
 * passes the event data on in a message. GreyAreaTarget works separately, on the head of the unit
 * that Role_Index names.
 */
#include "base/numbers.h"
#include "battle/CompetitionEffect/director.h"
#include "battle/close_up.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "kit/requests.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {
namespace {

using namespace battle;

void GreySubtree(Text node, Millis time) {
  for (const std::string& child : GetNodeAllChildren(node, true)) Node(child, time).State(kGreyed);
}

// The die icon comes last and keeps its colours.
void CrossOutBase(Unit unit, Millis time) {
  const Node face(FrontFaceName(unit), time);
  Node(NameLabelName(unit), time).Colour("IC_024");
  GreySubtree(face, time);
  face.State(kGreyed);
  Sprite(time, face.name() + "_DieIcon", face, "zdjm-064").Anchor(0, 0).Z(200).Pos(5000, 3000);
}

// Five bursts start 220 apart, from start + 220 to start + 1100, each at a random spot over the
// face. Each is removed after one pass of its frames.
void ExplodeBase(Unit unit, Millis start) {
  constexpr Text kExplosion = "testbump_a";
  constexpr Millis kFrameTime = 60;
  const Point2D home = BaseHome(unit);
  for (int i = 1; i <= 5; ++i) {
    const Millis time = start + 220 * i;
    const double x = home.x + random(-FaceWidth() / 2, FaceWidth() / 2);
    const double y = home.y + random(0, FaceHeight());
    Frames(time, UniqueName("ImageBoom_"), kImageBase, kExplosion)
        .Play(kFrameTime)
        .Z(800)
        .Pos(x, y)
        .Scale(random(20, 60))
        .RemoveAt(time + PassTime(kExplosion, kFrameTime));
  }
}

void DestroyCloseUp(Millis time) {
  SendMessageForCompetitionEffectDelay(time, FX_UNIT_DESTROYED);
  if (global::ENCRYPT_AOE_ARRAY.List().size() > 1) {
    SendMessageForCompetitionEffectDelay(time, FX_AREA_TARGET_GREY);
  }
}

}  // namespace

void MarkUnitDead(Millis duel_hold) {
  const QueueScope queue;
  const BoxList data = GetCompetitionEffectCustomEventData();
  if (IsAllShotRound())
    return SendMessageForCompetitionEffectDelay(0, FX_ALLSHOT_RECORD_DEATH, data);

  const Unit unit = First(data).Int();
  const Millis time = ReactionMoment();
  CrossOutBase(unit, time);
  // Set before DestroyCloseUp sends its messages, because GreyAreaTarget finds its head through
  // this parameter.
  param::Role_Index.Set(unit);
  if (SideOf(unit).obverse) PlaySound(time, "enemy_die");

  const EffectType type = CurrentEffectType();
  if (type == EffectType::kFeature) ExplodeBase(unit, time);
  if (type == EffectType::kFeature || type == EffectType::kRoll) DestroyCloseUp(time);

  // The caller's hold counts only for a roll: with a reaction moment of 500, ShowUnitDeath gives
  // 500 + 3550 = 4050, while a feature gives 1500.
  const Millis hold = type == EffectType::kRoll ? duel_hold : 1000;
  SetStepDuration(type == EffectType::kCommon ? kShortStep : time + hold);
}

void ShowUnitDeath() { MarkUnitDead(/*duel_hold=*/3550); }

void GreyAreaTarget() {
  const QueueScope queue;
  GreySubtree(TargetHead(param::Role_Index.Int()), 0);
}

}  // namespace sortie::competition_effect
