// The bases take their places, and the seasonal gift is announced if this battle will drop one.
#include <algorithm>

#include "battle/CompetitionEffect/base_layout.h"
#include "battle/CompetitionEffect/board.h"
#include "battle/record.h"
#include "battle/round_phase.h"
#include "battle/seasonal_event.h"
#include "kit/buildings.h"
#include "protocol/globals.h"

namespace sortie::competition_effect {

using namespace battle;

namespace {

struct ScanRules {
  // Tells the further hits of one attack from its first, and counts only the first as a duel.
  bool follows_attacks;
  bool asks_if_event_is_open;
};

// Estimates, hit by hit, how many roll duels each phase of the battle will show. Unlike the
// playback it does not merge the hits of an attack or look ahead for deaths.
class DuelCounter {
 public:
  explicit DuelCounter(const ScanRules& rules) : rules_(rules) {}

  // Whether the hit adds to the count.
  bool Take(const Hit& hit) {
    RestartAtNewPhase(hit.turn());
    if (hit.IsOfMoSkill() || !(hit.Is(kDamageHit) || hit.Is(kFootmanStrike))) return false;
    NoteAttacker(hit);
    Rate(hit);
    if (style_ != EffectType::kRoll || (repeat_ && rules_.follows_attacks)) return false;
    ++count_;
    return true;
  }

  Id count() const { return count_; }

 private:
  void RestartAtNewPhase(Id turn) {
    const bool opens_phase = turn > restart_turn_ && (turn == 5 || turn == 7 || turn == 8);
    if (opens_phase || (turn == 9 && restart_turn_ < 8)) {
      count_ = 0;
      restart_turn_ = turn;
    }
  }

  void NoteAttacker(const Hit& hit) {
    if (!rules_.follows_attacks) {
      repeat_ = repeat_ || (hit.attacker() == kNoUnit && GetCompetitionTurn() == 0);
      return;
    }
    repeat_ = hit.attacker() == last_attacker_ && hit.turn() == last_turn_;
    last_attacker_ = hit.attacker();
    last_turn_ = hit.turn();
  }

  void Rate(const Hit& hit) {
    Propose(EffectType::kCommon);
    if (hit.IsLarge() || hit.WasExpectedLarge() || hit.IsHeavyFatal()) Propose(EffectType::kRoll);
    if (hit.Ricochets()) Propose(EffectType::kCommon);
    if (hit.Has(kSuperStrike)) Propose(EffectType::kFeature);
  }

  // An attack that has become a duel or a feature stays one.
  void Propose(EffectType style) {
    if (!repeat_ || style_ == EffectType::kCommon) style_ = style;
  }

  ScanRules rules_;
  Unit last_attacker_ = kNoUnit;
  Id last_turn_ = 0;
  bool repeat_ = false;
  EffectType style_ = EffectType::kCommon;
  Id count_ = 0;
  Id restart_turn_ = 0;
};

// The opening drew a phase, and which of its duels brings the gift.
bool RecordHoldsGiftDuel(const ScanRules& rules) {
  const Id phase = global::CHRISMAS_STAGE_NUM.Int();
  const Id duel = global::CHRISMAS_ATTACK_COUNT.Int();
  DuelCounter duels(rules);
  for (const Stretch& action : ActionsIn()) {
    for (const Hit& hit : HitsIn(action)) {
      if (duels.Take(hit) && duels.count() == duel &&
          PhaseNumber(PhaseOfRound(hit.turn())) == phase) {
        return true;
      }
    }
  }
  return false;
}

bool GiftIsOnOffer(const ScanRules& rules) {
  if (!BattleCanDropGifts()) return false;
  if (rules.asks_if_event_is_open && !SeasonalEventIsOpen()) return false;
  return std::ranges::any_of(OpenSeasonalRules(), [](ProduceRule rule) {
    return RuleHasTag(rule, gifts::kFallingTag) || RuleHasTag(rule, gifts::kPlaneTag);
  });
}

// The icon spins in, rests and bursts away.
void AnnounceGift(Millis start) {
  const Node icon = Sprite(start, kPlayBase + "_XmasLoopIcon", kPlayBase, "zdjm-096")
                        .Pos(ScreenCentre())
                        .Z(100)
                        .Opacity(100)
                        .Scale(5)
                        .Run({FadeTo(800, 255)})
                        .Run({ScaleTo(800, 150)})
                        .Run({RotateBy(800, 360)});
  icon.After(800).Run({ScaleTo(350, 100)});
  icon.After(1400).Run({FadeTo(650, 0)}).Run({ScaleTo(650, 1000)});
  icon.After(2050).Remove();
}

// Returns when the last base stands.
Millis PlaceBases() {
  Millis last = 0;
  for (const Slot& slot : BoardSlots()) {
    Node(BaseName(slot.unit), slot.stagger()).Pos(slot.Home());
    last = std::max(last, slot.stagger());
  }
  return last;
}

void MoveIn(const ScanRules& rules) {
  QueueScope queue;
  Node(kSkipButton).Show();
  Node("SpeedUpBT").Show();
  const Millis placed = PlaceBases();
  delayProcessNextCompetitionProto(placed + 500);

  if (!RecordHoldsGiftDuel(rules)) return;
  if (!GiftIsOnOffer(rules)) return queue.LeaveSelected();
  delayProcessNextCompetitionProto(2250);
  AnnounceGift(placed + 1000);
}

}  // namespace

void MoveUnitsIn() { MoveIn({.follows_attacks = true, .asks_if_event_is_open = true}); }

void dormant::MoveUnitsInCountingEveryDuel() {
  MoveIn({.follows_attacks = false, .asks_if_event_is_open = false});
}

}  // namespace sortie::competition_effect
