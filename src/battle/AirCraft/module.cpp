#include "base/module.h"

namespace sortie::aircraft {

extern const Module kModule{
    .name = "AirCraft",
    .identity = "c1a05ce9-0088-43e5-aaf8-1fbf37726f4d",
    .edition = Edition::kStandard,
};

}  // namespace sortie::aircraft
