#include "host/formations.h"

#include "headless/game/game.h"
#include "protocol/globals.h"

namespace sortie::host {

using namespace headless;

Card GetCapsuleDeployPairCardId(const CapsuleDeployPair& pair) { return pair.card; }
Id GetCapsuleDeployPairPos(const CapsuleDeployPair& pair) { return pair.position; }
Box CapsuleDeployPairToEncryptdata(const CapsuleDeployPair& pair) { return IdList{pair.card, pair.position}; }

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

Id GetFormationIndexByCapsule(Card card, FormationType type) { return Contains(GetCapsuleListInFormation(type, 1), card) ? 1 : 0; }

}  // namespace sortie::host
