// Client texts, the build's switches and the log.
#pragma once

#include "host/types.h"

namespace sortie::host {

// The localised text of a key with the parameters filled in; "" for a key without one.
std::string GetClientShow(Text key, const TextList& params = {});
// A text's characters, each multi-byte character whole.
TextList SplitUtf8Character(Text text);
std::string JoinSplitString(const TextList& pieces, Text separator);

// The build's settings, as "KEY:value|KEY:value".
std::string GetPackageSepcialCustomCode();
// The values of `keys`, at the same positions; "" for a key that the text lacks.
TextList ParseKeyFromString(Text text, Text item_separator, Text value_separator,
                            const TextList& keys);

// One debug line. Nothing depends on the log.
void CommonLog(Text line);

}  // namespace sortie::host
