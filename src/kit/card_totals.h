#pragma once

#include "host/chapters.h"
#include "host/resources.h"

namespace sortie {

// The sum of the entries that name one card: its experience, or the tone withheld from it.
inline double TotalFor(const ResourceList& entries, Card card) {
  double total = 0;
  for (const ResourceStruct& entry : entries) {
    if (GetCapsuleFromResourceStruct(entry) == card) total += GetValueFromResourceStruct(entry);
  }
  return total;
}

// The tone that a stage withholds from the card when its formation attacks there.
inline double WithheldTone(Level stage, Card card) {
  return TotalFor(GetChapterFormationExpense(stage, 0, kToneKind, kMetOrNot), card);
}

}  // namespace sortie
