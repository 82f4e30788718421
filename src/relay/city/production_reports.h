// The steps that the production reports share with their older versions.
#pragma once

#include "host/types.h"

namespace sortie::city {

bool Carries(ProduceRule rule, const IdList& any_of_these_tags);
// A work rule has a tag that names a formation type.
bool IsWorkRule(ProduceRule rule);
// Names the rule and its lines, and refreshes the building that it depends on.
void BeginStatusReport(ProduceRule rule);
void EndStatusReport();
// Whether the host is producing several rules in a row.
bool InBatch();
// Tells whoever waits for the finished rule, and refreshes the screens.
void AnnounceCompletion();

}  // namespace sortie::city
