// The player's formation, and the figures of the battle being shown.
#include "host/formations.h"

#include <cmath>

#include "base/calendar.h"
#include "host/cards.h"
#include "host/challenge_records.h"
#include "invoke/serving.h"
#include "kit/battle_kind.h"
#include "kit/styles.h"
#include "protocol/globals.h"

namespace sortie::invoke {
namespace {

constexpr Style kFootmanStyle = 201;
constexpr Fund kToneRefillFund = 7;
constexpr Id kFormationKeys[] = {49500, 49501, 49502, 49503, 49504, 49505, 49506, 49507,
                                 49508, 49513, 49514, 49515, 49517, 49518, 49519};

bool HoldsFormationRecord(Id group) {
  const auto filled = [group](Id key) { return !GetAssistantCustomData(group, key).empty(); };
  // One filled key is enough for the group to count as holding a record.
  return std::ranges::count_if(kFormationKeys, filled) > 0;
}

// Calendar dates are compared, not the time between: 23:59 and 00:01 two minutes later are
// different days.
bool SameDay(Seconds first, Seconds second) {
  return GetYear(first) == GetYear(second) && GetMonth(first) == GetMonth(second) &&
         GetDay(first) == GetDay(second);
}

bool IsAvengedDefeat(ScrambleRecord record) {
  // The assessment has to be below 92: 91 leaves 9 and passes, 92 leaves 8 and does not. A record
  // that is itself a revenge is ruled out.
  return 100 - GetScrambleChallengeRecordSquenceAssess(record, 1) > 8 &&
         !GetScrambleChallengeRecordRevenge(record) && GetScrambleChallengeRecordRevenged(record);
}

// Of the player's line-up, in slot order.
IdList BattleGenerations() {
  const BattleKind battle = CurrentBattleKind();
  IdList generations;
  if (battle == BattleKind::kRankedReplay) {
    std::ranges::transform(
        GetScrambleChallengeRecordSquenceCapsule(global::CURRENT_SCRAMBLE_ID.Int(), 1),
        std::back_inserter(generations), GetAbsorbeCapsuleGenerate);
  } else {
    std::ranges::transform(battle == BattleKind::kRanked
                               ? GetCapsuleListInFormation(kAttackFormation, 1)
                               : global::CARD_ARRAY_INBATTLE.Ids(),
                           std::back_inserter(generations), GetCardGeneration);
  }
  return generations;
}

}  // namespace

void FootmanCountForValue() {
  const double strength = Input().Number();
  double figures = 0;
  for (const StyleItem range : ItemsOf(kFootmanStyle, "FOOTMAN")) {
    const auto [lowest, highest] = range.Pos();
    // Both bounds are included and a later range overwrites an earlier one, so with ranges 0 to 10
    // and 10 to 20, a strength of 10 takes the second. Outside them all the answer is 0.
    if (lowest <= strength && strength <= highest) figures = range.Ratio();
  }
  Reply(figures);
}

// Rounds up, so 41 gives 3 figures and 0 gives none.
void FootmanCountByTwenty() { Reply(std::ceil(Input().Number() / 20)); }

void FormationEmpty() { Reply(global::CURRENT_FORMATION_ARRAY.List().empty()); }

// The aim is 100 above the tone asked for. With 400 asked, the target is 500: a card at 350 is
// charged for 150, and one at 520 adds nothing.
void FormationToneRefillCost() {
  const double target = Input(slot::kFirst).Number() + 100;
  double cost = 0;
  for (const Box& pair : global::CURRENT_FORMATION_ARRAY.List()) {
    const Card card = GetCapsuleDeployPairCardId(EncryptdataToCapsuleDeployPair(pair));
    const double missing = target - GetCardToneValue(card, 1);
    if (missing > 0) cost += GetConvertToneNeedFundValue(card, 1, missing, kToneRefillFund);
  }
  Reply(slot::kSecond, cost);
}

void AssistantGroup4Flags() { Reply(HoldsFormationRecord(4)); }
void AssistantGroup5Flags() { Reply(HoldsFormationRecord(5)); }

void SameDayRevengeExists() {
  const ScrambleRecord asked = Input().Int();
  // The asked record never counts as its own match. Only the other record has to be an avenged
  // defeat; the asked one just supplies the player and the day.
  Reply(std::ranges::any_of(GetScrambleChallengeRecord(), [asked](ScrambleRecord other) {
    return other != asked && IsAvengedDefeat(other) &&
           GetScrambleChallengeRecordPlayerID(other) == GetScrambleChallengeRecordPlayerID(asked) &&
           SameDay(GetScrambleChallengeRecordTime(other), GetScrambleChallengeRecordTime(asked));
  }));
}

void BattleSlotCardGeneration() { Reply(getValue(BattleGenerations(), Input().Int())); }

}  // namespace sortie::invoke
