#include "base/module.h"

namespace sortie::social {

extern const Module kModule{
    .name = "social",
    .identity = "e7b475d1-a62c-46ab-a14d-dcb518675242",
    .edition = Edition::kTrimmed,
};

}  // namespace sortie::social
