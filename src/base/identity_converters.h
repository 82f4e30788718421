// Converters that hand their argument back: ids are plain numbers and resource tags plain texts.
// Handlers have no use for them, but the host can call them by name.
#pragma once

#include "base/callable.h"

namespace sortie {

// Nothing when the module does not carry a converter of that name.
std::optional<Function> FindIdentityConverter(Text module, Text name);

}  // namespace sortie
