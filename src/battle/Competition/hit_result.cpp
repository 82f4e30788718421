// Chooses how a hit is shown, from the hits of its action and from what follows in the record.
#include <algorithm>

#include "battle/Competition/handlers.h"
#include "battle/Competition/look_ahead.h"
#include "battle/Competition/scouting.h"
#include "battle/Competition/shot.h"
#include "battle/playback.h"
#include "host/skills.h"
#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::competition {
namespace {

using battle::CurrentEffectType;
using battle::EffectType;
using battle::Hit;
using battle::MarkFootmanShot;
using battle::SetEffectType;

// Walks the hits of one kind from the current entry to the end of its action.
class Scan {
 public:
  explicit Scan(HitEventType kind) : kind_(kind) {}

  Shot Run() {
    // Set for either kind and before the early return, so the mark of an earlier shot never
    // lingers.
    MarkFootmanShot(kind_ == kFootmanStrike);
    const auto action = RestOfAction();
    if (!action) return shot_;

    param::Bool_AOE.Set(false);
    // Shells go on from the victim that earlier hit results of the action chose. A footman strike
    // neither takes that unit over nor replaces it.
    if (kind_ != kFootmanStrike) shot_.main_role = global::CURRENT_DAMAGEROLE.Int();
    for (const Hit& hit : battle::HitsIn(*action)) {
      if (!hit.Is(kind_)) continue;
      NoteAttacker(hit);
      if (kind_ == kScoutingHit) {
        global::DAMAGE_STATE.Set("");
      } else {
        Rate(hit);
      }
    }
    // Scouting hits are not rated, so they keep the common type that NoteAttacker chose.
    if (kind_ != kScoutingHit) Merge();
    return shot_;
  }

 private:
  bool by_shells() const { return kind_ == kDamageHit; }

  // A follow-up does not leave the duel or feature shot that its attack has begun.
  bool Choose(EffectType type) const {
    const EffectType current = CurrentEffectType();
    const bool held =
        shot_.follow_up && (current == EffectType::kRoll || current == EffectType::kFeature);
    if (!held) SetEffectType(type);
    // Tells the caller whether the type was taken; RateSize relies on this.
    return !held;
  }

  void NoteAttacker(const Hit& hit) {
    // The same attacker in the same turn as the previous hit result makes this shot a follow-up.
    if (hit.attacker() == last_attacker_ && last_turn_ == GetCompetitionTurn()) {
      shot_.follow_up = true;
      param::Bool_AOE.Set(true);
    }
    // Each hit starts again from the common type unless the shot is held; highest_ remembers what
    // the hits before it reached.
    Choose(EffectType::kCommon);
    global::LAST_ATTACK_ROLE.Set(hit.attacker());
    global::LAST_ATTACK_ROUND.Set(GetCompetitionTurn());
  }

  static bool HurtsMostSoFar(const Hit& hit) {
    return hit.damage() > global::CURRENT_DAMAGEROLENUM.Number();
  }

  // Only shells store the victim and its damage in the globals, where the next hit result of the
  // action finds them.
  void MakeMainRole(const Hit& hit) {
    shot_.main_role = hit.target();
    if (!by_shells()) return;
    global::CURRENT_DAMAGEROLE.Set(hit.target());
    global::CURRENT_DAMAGEROLENUM.Set(hit.damage());
  }

  void TestBlockOn(const Hit& hit) {
    if (by_shells()) shot_.block_test_damage = hit.damage();
  }

  void Rate(const Hit& hit) {
    // The block test starts with the hit of the current entry; a weightier hit found later may
    // replace it.
    if (hit.position == GetCompetitionCurrentProgress()) TestBlockOn(hit);
    global::DAMAGE_STATE.Set(hit.DamageState());
    if (shot_.main_role == kNoUnit) MakeMainRole(hit);
    shot_.targets.push_back(hit.target());

    RateSize(hit);
    RateShare(hit);
    RateQuality(hit);

    const EffectType type = CurrentEffectType();
    // The enumerators are compared by value, so their order in EffectType is the ranking of the
    // shots.
    if (by_shells() || type != EffectType::kFeature) highest_ = std::max(highest_, type);
  }

  void RateSize(const Hit& hit) {
    if (hit.IsLarge()) {
      // A hit that was only expected to be large also opens a duel, but just for shells and when
      // no earlier duel or feature shot is held.
      Choose(EffectType::kRoll);
    } else if (by_shells() && hit.WasExpectedLarge() && Choose(EffectType::kRoll)) {
      if (HurtsMostSoFar(hit)) MakeMainRole(hit);
      TestBlockOn(hit);
    }
  }

  void RateShare(const Hit& hit) {
    const double share = Hit::Share(hit.damage(), hit.hp_before());
    // The best share starts at 0, so a hit without damage never gets past this.
    if (share <= best_share_) return;
    best_share_ = share;
    // For shells the larger share is not enough; the damage must also be the highest so far. After
    // 50 of 100 HP on one unit, 30 of 40 on another raises the best share from 0.5 to 0.75 but
    // leaves the first as main target. Among footman strikes the second would take over.
    if (by_shells() && !HurtsMostSoFar(hit)) return;
    MakeMainRole(hit);
    TestBlockOn(hit);
  }

  // The order is the priority, as a later choice replaces an earlier one: a ricochet turns a heavy
  // fatal hit back into a board shot, and a super strike overrules both.
  void RateQuality(const Hit& hit) const {
    if (hit.IsHeavyFatal()) Choose(EffectType::kRoll);
    if (hit.Ricochets()) Choose(EffectType::kCommon);
    param::Ricochet_Bool.Set(hit.Ricochets());
    if (hit.Has(kSuperStrike)) Choose(by_shells() ? EffectType::kFeature : EffectType::kRoll);
  }

  void Merge() const {
    // Footmen have no feature shot; the one that held them becomes a duel.
    if (!by_shells() && highest_ == EffectType::kNone) return SetEffectType(EffectType::kRoll);
    // Only a common shot can be turned into one that the record waits for; duels and feature shots
    // stay as they are.
    const bool waits = highest_ == EffectType::kCommon && RecordShouldWait();
    SetEffectType(waits ? EffectType::kRoundChange : highest_);
  }

  // A board shot is played to its end when the turn ends with it or something big comes next.
  bool RecordShouldWait() const {
    bool waits = EndsTurn() || (by_shells() && MoSkillIsNext());
    const auto next = NextAction();
    if (!next) return waits;

    for (const Hit& hit : battle::HitsIn(*next)) {
      if (!hit.Is(kDamageHit)) continue;
      // For footmen the HP before the hit is worked out from the damage and what is left after it.
      const double hp = by_shells() ? hit.hp_before() : hit.damage() + hit.hp_after();
      const double share = hit.damage() > 0 ? Hit::Share(hit.damage(), hp) : 0;
      if (share >= Hit::kLargeShare || (by_shells() && hit.WasExpectedLarge())) waits = true;
      // This can also withdraw an earlier yes: with two or more targets in the present shot, a
      // fatal hit ahead sets the answer to no, unless something after it says yes again.
      if (hit.Has(kFatal) && share >= Hit::kFatalShare) waits = shot_.targets.size() <= 1;
      if (hit.Has(kSuperStrike)) waits = true;
    }
    // A death in the next action makes the record wait whatever the hits said.
    return waits || !next->Entries(kDeathEntry).empty();
  }

  bool EndsTurn() const {
    const auto turn = RestOfTurn();
    // One entry left means that nothing of the kind follows in the turn: shells look for action
    // ends, footmen for hit results.
    return turn && turn->Entries(by_shells() ? kActionEndEntry : kHitResultEntry).size() == 1;
  }

  static bool MoSkillIsNext() {
    const ProgressList begins = RestOfRecord().Entries(kActionBeginEntry);
    // Looks at the first action that begins anywhere in the rest of the record, even in a later
    // turn.
    return !begins.empty() &&
           GetCompetitionProgressCheck(begins.front(), kCheckSkillTag, {battle::kMoSkillTag});
  }

  const HitEventType kind_;
  // As the previous hit result left them; the scan's own writes do not count.
  const Unit last_attacker_ = global::LAST_ATTACK_ROLE.Int();
  const Id last_turn_ = global::LAST_ATTACK_ROUND.Int();
  Shot shot_;
  double best_share_ = 0;
  EffectType highest_ = EffectType::kNone;
};

bool IsAttack(HitEventType kind) {
  // Scouting counts as an attack only when the current skill carries the scouting attack tag.
  if (kind == kScoutingHit) {
    return GetSkillHasCompetitionTag(GetCompetitionCurSkillID(), battle::kScoutingAttackTag);
  }
  return kind == kDamageHit || kind == kFootmanStrike;
}

void ShowKillAsDuel() {
  const bool kills = DeathAhead();
  param::bool_die.Set(kills);
  // A kill is shown as a duel even if the hits alone earned only a board shot; a feature shot is
  // kept.
  if (kills && CurrentEffectType() != EffectType::kFeature) SetEffectType(EffectType::kRoll);
}

}  // namespace

void InterpretHitResult() {
  if (BattleIsSkipped()) return;
  const Id turn = GetCompetitionTurn();
  if (PackageSwitch("COMPETITION_ROUND8") && turn < 8) return;

  const HitEventType kind = GetHitEventType();
  // Early scouting is only recorded here; BeginTurn merges it in its own turn.
  if (kind == kScoutingHit && turn < kFirstFightingTurn) return RecordScouting();
  if (!IsAttack(kind)) return;

  const Shot shot = Scan(kind).Run();
  // Has to follow the scan, whose Merge would otherwise overwrite the duel, and precede the
  // booking.
  ShowKillAsDuel();
  BookShot(shot);
}

}  // namespace sortie::competition
