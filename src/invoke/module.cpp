/*
 * Defines the constant that describes the invoke module.
 */
#include "base/module.h"

namespace sortie::invoke {

// Without `extern`, a const at namespace scope would have internal linkage.
extern const Module kModule{
    .name = "invoke",
    .identity = "6d37bdbf-1b5f-457b-a0be-02311af3494a",
    .edition = Edition::kRequest,
};

}  // namespace sortie::invoke
