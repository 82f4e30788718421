// Pairs of texts that the host keeps for its own screens.
#pragma once

#include "host/types.h"

namespace sortie::host {

void SetDictionary(Text key, Text value);

}  // namespace sortie::host
