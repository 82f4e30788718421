#include "base/module.h"

namespace sortie::login_extra {

extern const Module kModule{
    .name = "loginExtra",
    .identity = "66eddc75-4a61-4703-9be0-4c5939568c98",
    .edition = Edition::kAccount,
};

}  // namespace sortie::login_extra
