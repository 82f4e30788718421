#include "base/module.h"

namespace sortie::competition {

extern const Module kModule{
    .name = "Competition",
    .identity = "d58809a5-5a3a-494a-b6ed-4d9b812d5c80",
    .edition = Edition::kStandard,
};

}  // namespace sortie::competition
