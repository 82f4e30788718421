#include "base/module.h"

namespace sortie::resourcepatch {

extern const Module kModule{
    .name = "resourcepatch",
    .identity = "9535f73a-23b5-4c68-be9f-9cc972044fc2",
    .edition = Edition::kPatch,
};

}  // namespace sortie::resourcepatch
