#include "shell/account_login.h"

namespace sortie::login_extra_pc {

extern const Module kModule{
    .name = "loginExtraPC",
    .identity = "ab7f5802-489e-4757-b1c3-1c1c7efe98d9",
    .edition = Edition::kAccount,
    .registrations = shell::kAccountRegistrations<shell::kDesktopAccounts>,
};

}  // namespace sortie::login_extra_pc
