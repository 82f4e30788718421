/*
 * Copies the awards of a battle from the host into global keys, then tells the UI that they are
 * ready. The current preparation first resets what an earlier battle may have left, then stores
 * the new awards, and starts the replay of the last challenge unless the battle is skipped. The
 * announcement comes last, so the keys already hold this battle's awards when it goes out.
 */
#include "kit/battle_awards.h"

#include "host/battle_flow.h"
#include "protocol/globals.h"
#include "relay/ScrambleChallenge/handlers.h"
#include "relay/forward.h"

namespace sortie::scramble_challenge {
namespace {

Box AwardList(ResourceKind kind) {
  BoxList awards;
  for (const auto& award : GetCompetitionAward(kind)) {
    awards.push_back(ResourceDataToEncryptdata(award));
  }
  return awards;
}

Box AbsorbedCards() {
  BoxList cards;
  for (const auto& card : GetBattleAbsorbeCapsule()) {
    cards.push_back(AbsorbedCapsuleToEncryptdata(card));
  }
  return cards;
}

// The host fills these in after the preparation, for a level that has such an award.
void ClearAdditionAward() {
  // The keys are global, so without these resets a level that has no such award would still hold
  // the values of an earlier one.
  global::PASS_ADDITION_AWARD_SYMBOL.Set(0);
  for (const GlobalKey& list :
       {global::PASS_ADDITION_AWARD_ARRAY, global::PASS_ADDITION_AWARDCARD_ARRAY,
        global::PASS_ADDITION_AWARDEATCARD_ARRAY, global::BATTLE_ADDITION_EATED_CARDEXP}) {
    list.Set(BoxList{});
  }
}

void StoreAwards(bool with_absorbed_exp) {
  global::DISCONNECT_LOCATION.Set("IN_BATTLE");
  global::BATTLE_AWARD_CRAFT.Set(AwardList(kCraftKind));
  global::BATTLE_AWARD_MONEY.Set(AwardList(kFundKind));
  global::BATTLE_EATED_CARD.Set(AbsorbedCards());
  // When this is skipped, the key keeps whatever it held before.
  if (with_absorbed_exp) global::BATTLE_EATED_CARDEXP.Set(AwardList(kCardExpKind));
  global::BATTLE_AWARD_CARD.Set(AwardList(kCardKind));
  global::BATTLE_AWARD_EXP.Set(GetCompetitionExp());
}

void AnnounceAwards() { relay::Tell<UI_BATTLE_AWARDS_READY, UI_HIDE_SUB_CURRENCY_BAR>(); }

}  // namespace

void PrepareBattleAwards() {
  ClearAdditionAward();
  ClearBattleAwards();
  global::WUZHUANG_TO_AWARD_CARD.Set(BoxList{});
  StoreAwards(/*with_absorbed_exp=*/true);
  // This calls the handler directly, so it does not depend on the trigger that module.cpp binds to
  // the same function.
  if (!global::SKIP_BATTLE_BOOL.Bool()) LoadLastChallenge();
  AnnounceAwards();
}

void dormant::PrepareBattleAwards() {
  StoreAwards(/*with_absorbed_exp=*/false);
  AnnounceAwards();
}

}  // namespace sortie::scramble_challenge
