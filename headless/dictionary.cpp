#include "host/dictionary.h"

#include "headless/timeline.h"

namespace sortie::host {

// Only the client's own screens read it, so the timeline is all that keeps it.
void SetDictionary(Text key, Text value) { headless::Command(__func__, {key, value}); }

}  // namespace sortie::host
