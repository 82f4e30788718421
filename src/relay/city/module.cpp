/*
 * Declares the city module by name, identity and edition alone.
 */
#include "base/module.h"

namespace sortie::city {

extern const Module kModule{
    .name = "city",
    .identity = "a6e9a77a-fb9d-4d54-b3b5-4396d0e4d39a",
    .edition = Edition::kRelay,
};

}  // namespace sortie::city
