// The shells that a card fires: the ammunition that its shell talents consume.
#pragma once

#include "host/cards.h"

namespace sortie {

// In the order of its trains and trends, once for each skill that consumes one.
IdList Ammunition(Card card, Id generation, Id level);

}  // namespace sortie
