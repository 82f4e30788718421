// Where a host finds the layer.
#pragma once

#include "base/module.h"

namespace sortie {

// The framed modules, in the order in which a host loads and starts them.
std::span<const Module* const> AllModules();

}  // namespace sortie
