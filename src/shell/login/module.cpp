#include "base/module.h"

namespace sortie::login {

extern const Module kModule{
    .name = "login",
    .identity = "0526a9f2-f05a-4814-a13a-4109f2c279a6",
    .edition = Edition::kAccount,
};

}  // namespace sortie::login
