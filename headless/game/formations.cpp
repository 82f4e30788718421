/*
 * Loads formations, answers which cards stand where, and keeps the CURRENT_FORMATION_ARRAY global
 * in step with the attack formation. Reading that formation's cards publishes them at once; code
 * that changes its slots by another path has to call PublishAttackFormation itself.
 */
#include "host/formations.h"

#include "headless/game/reading.h"
#include "protocol/globals.h"

namespace sortie::headless {

// The order, card and then position, must match EncryptdataToCapsuleDeployPair, which reads fields
// 1 and 2.
Box CapsuleDeployPairToEncryptdata(const CapsuleDeployPair& pair) {
  return IdList{pair.card, pair.position};
}

void PublishAttackFormation() {
  BoxList pairs;
  std::ranges::transform(TheGame().formations[kAttackFormation].slots, std::back_inserter(pairs),
                         CapsuleDeployPairToEncryptdata);
  global::CURRENT_FORMATION_ARRAY.Set(pairs);
}

void ReadFrom(Input input, FormationRow& row) {
  const auto cards = input.Find("cards");
  // Without cards the old slots stay, any positions are ignored and nothing is published.
  if (!cards) return;
  const IdList positions = input.Get<IdList>("positions");
  row.slots.clear();
  for (const Input& card : cards->Items()) {
    const Id place = GetArraySize(row.slots) + 1;
    // A card beyond the end of the positions list stands at its own place, counted from 1: cards
    // 11, 12 and 13 with positions 4 and 5 stand at 4, 5 and 3.
    row.slots.push_back(
        {card.Int(), place <= GetArraySize(positions) ? getValue(positions, place) : place});
  }
  // This must follow the loop, since publishing copies the finished slots.
  if (row.id == kAttackFormation) PublishAttackFormation();
}

namespace {

const WorldSection kFormations("formations", ReadRows<&Game::formations>);

}  // namespace

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

Card GetCapsuleDeployPairCardId(const CapsuleDeployPair& pair) { return pair.card; }
Id GetCapsuleDeployPairPos(const CapsuleDeployPair& pair) { return pair.position; }

CapsuleDeployPair EncryptdataToCapsuleDeployPair(const Box& box) {
  const IdList fields = box.Ids();
  return {getValue(fields, 1), getValue(fields, 2)};
}

IdList GetFormationTypeFromTag(Tag tag) { return TheGame().formations.WithTag(tag); }

// Each type has one formation here.
std::vector<CapsuleDeployPair> GetWholeFormation(FormationType type, Id index) {
  return index == 1 ? TheGame().formations[type].slots : std::vector<CapsuleDeployPair>{};
}

IdList GetCapsuleListInFormation(FormationType type, Id index) {
  IdList cards;
  for (const CapsuleDeployPair& slot : GetWholeFormation(type, index)) cards.push_back(slot.card);
  return cards;
}

Id GetFormationIndexByCapsule(Card card, FormationType type) {
  return Contains(GetCapsuleListInFormation(type, 1), card) ? 1 : 0;
}

}  // namespace sortie::host
