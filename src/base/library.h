// The base library as the host sees it: the functions that it can call by name in a module.
#pragma once

#include "base/callable.h"
#include "base/module.h"

namespace sortie {

// Nothing when the module's edition lacks the function.
std::optional<Function> FindLibraryFunction(const Module& module, Text name);

}  // namespace sortie
