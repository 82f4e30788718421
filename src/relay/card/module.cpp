#include "base/module.h"

namespace sortie::card {

extern const Module kModule{
    .name = "card",
    .identity = "707e2195-4a47-44e7-a0de-2feb2802f56e",
    .edition = Edition::kRelay,
};

}  // namespace sortie::card
