// The player's formations. Each type has formations numbered from 1.
#pragma once

#include "host/box.h"

namespace sortie::host {

using FormationType = Id;

inline constexpr FormationType kAttackFormation = 2;
inline constexpr FormationType kDefenceFormation = 3;
// The tag of the formation types that work in the base.
inline constexpr Tag kWorkFormationTag = 2400;

// One slot of a formation.
struct CapsuleDeployPair {
  Card card = 0;
  Id position = 0;
  friend bool operator==(const CapsuleDeployPair&, const CapsuleDeployPair&) = default;
};
Card GetCapsuleDeployPairCardId(const CapsuleDeployPair& pair);
Id GetCapsuleDeployPairPos(const CapsuleDeployPair& pair);
CapsuleDeployPair EncryptdataToCapsuleDeployPair(const Box& box);

IdList GetFormationTypeFromTag(Tag tag);
IdList GetCapsuleListInFormation(FormationType type, Id index);
std::vector<CapsuleDeployPair> GetWholeFormation(FormationType type, Id index);
// The first formation of the type that holds the card; 0 when none does.
Id GetFormationIndexByCapsule(Card card, FormationType type);

}  // namespace sortie::host
