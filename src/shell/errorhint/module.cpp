#include "base/module.h"

namespace sortie::errorhint {

extern const Module kModule{
    .name = "errorhint",
    .identity = "6208f8d8-7817-48c3-a788-9f521b3cf6a9",
    .edition = Edition::kNotice,
};

}  // namespace sortie::errorhint
