#pragma once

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

}  // namespace sortie
