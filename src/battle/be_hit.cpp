/*
 * Plays the parts of a hit that do not depend on the picture of the impact: hops and bounces, the
 * flinch, the affix strip, the burst and the request for new HP bars. BeHit::FromPlayData reads
 * the effect's data, and ReactInDuel turns it into a duel's reaction and a finishing time. Much is
 * handed over through message params, which are set before the message that goes with them is
 * sent.
 */
#include "battle/be_hit.h"

#include "base/numbers.h"
#include "battle/close_up.h"
#include "battle/figure.h"
#include "battle/unit_base.h"
#include "battle/unit_model.h"
#include "host/skills.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::battle {
namespace {

constexpr Tag kHitAffixTag = 402;
constexpr Tag kBurstTag = 145131;
// It replaces `perframe` once a burst has been shown.
constexpr Millis kBurstFrameTime = 160;

void ShowAffixStrip(Millis time, Side hit_side, bool gift_chance) {
  param::AttriLabel.Set(kHitAffixTag);
  param::Direction.Set(hit_side.Pick<Text>("Right", "Left"));
  if (gift_chance && random(1, 100) <= global::CHRISMAS_RICOCHET_PROBABILITY.Number()) {
    CloneAllMessageParam();
    param::chrismas_type.Set("ricochet");
    SendMessageForCompetitionEffectDelay(time, FX_XMAS_HOOK);
  }
  SendMessageForCompetitionEffectDelay(time, FX_SKILL_AFFIX_STRIP);
}

bool SkillHasBurst() {
  const IdList asked = {145001, 145002, kBurstTag, 145112};
  // Four tags are asked for, but only kBurstTag decides.
  return Contains(GetSkillTags(global::CURRENT_SKILLID.Int(), asked), kBurstTag);
}

void ShowBurst(Millis time, Side hit_side) {
  const Node burst = Frames(time, kImageBase + "_ShaShang", kImageBase, "shashang");
  burst.Pos(ScreenWidth() / 2 - hit_side.direction() * 135000, ScreenHeight() / 2 + 100000);
  // The burst grows from 25 to 300 by 300, settles at 135 by 450, holds until 2300 and has faded
  // out by 3300.
  burst.Scale(25).Opacity(100).Z(900).Play(kBurstFrameTime);
  burst.Run({ScaleTo(300, 300)}).Run({FadeTo(300, 255)});
  burst.After(300).Run({ScaleTo(150, 135)});
  burst.After(2300).Run({FadeTo(1000, 0)});
  burst.After(3300).Remove();
}

}  // namespace

BeHit BeHit::FromPlayData() {
  const BoxList hit = First(GetCompetitionEffectPlayData()).List();
  // The fields are counted from 1 and fill BeHit in the order of its members.
  return {getValue(hit, 1).Int(), getValue(hit, 5).Int(), getValue(hit, 6).String()};
}

bool ForwardAllShotHit() {
  if (!IsAllShotRound()) return false;
  SendMessageForCompetitionEffectDelay(0, FX_ALLSHOT_FORWARD_HIT, GetCompetitionEffectPlayData());
  return true;
}

void NoteHit(Millis time, Unit unit) {
  param::Time_Hurt.Set(time);
  param::target_role.Set(unit);
}

ActionList Hops(double count) {
  return {MoveBy(100, 0, 25000), MoveBy(100, 0, -25000), Repeat(count)};
}

void BounceBase(Millis time, Unit unit) {
  const Point2D home = BaseHome(unit);
  // These moves go to fixed points, so the base ends at home even if it was displaced before; Hops
  // would keep the displacement.
  Node(BaseName(unit), time)
      .Run({MoveTo(100, home.x, home.y + 25000), MoveTo(100, home), Repeat(2)});
}

void KnockBackCloseUp(Millis time, Unit unit, double hops) {
  const double back = -SideOf(unit).direction();
  // The two pushes run at once: 30000 within 200, and 20000 spread over 1500, which makes 50000 in
  // all.
  Node(CloseUp(unit).image, time)
      .Run({MoveBy(200, back * 30000, 0)})
      .Run({MoveBy(1500, back * 20000, 0)})
      .Run(Hops(hops));
}

void Flinch(Millis time, Unit unit, const DuelReaction& reaction) {
  const std::string figure = CloseUp(unit).figure;
  Wince(Node(figure, time));
  if (reaction.hit_action && IsAircraft(unit)) PlayArmatureAction(time, figure, pose::kHit, false);
  SetLive2dPhysicsAcceleration(time, figure, reaction.jolt, 200, 0);
  // The second push begins as the first ends, at 150 by default, and is five times as strong.
  SetLive2dPhysicsAcceleration(time + reaction.jolt, figure, reaction.jolt, 1000, 0);
}

Millis ReactInDuel(Millis time, const BeHit& hit, const DuelReaction& reaction) {
  const Side side = SideOf(hit.unit);
  Flinch(time, hit.unit, reaction);
  ShowAffixStrip(time, side, reaction.gift_chance);
  const bool bursts = SkillHasBurst();
  if (bursts) ShowBurst(time, side);
  return time + PassTime(hit.frame_list, bursts ? kBurstFrameTime : param::perframe.Number());
}

void UpdateDuelHpBars(Millis time, Unit unit) {
  param::Role_Index.Set(unit);
  SendMessageForCompetitionEffectDelay(time, FX_DUEL_HP_BARS);
}

}  // namespace sortie::battle
