#include "shell/account_login.h"

namespace sortie::login_extra {

extern const Module kModule{
    .name = "loginExtra",
    .identity = "66eddc75-4a61-4703-9be0-4c5939568c98",
    .edition = Edition::kAccount,
    .registrations = shell::kAccountRegistrations<shell::kMobileAccounts>,
};

}  // namespace sortie::login_extra
