// Logging in with a name and a password. A build loads loginExtra or loginExtraPC, which differ
// only in an AccountCalls.
#pragma once

#include "host/accounts.h"
#include "shell/common.h"

namespace sortie::shell {

struct AccountCalls {
  void (*log_in)(Text account, Text password);
  void (*create)(Text account, Text password);
  bool asks_for_real_name;
};

inline constexpr AccountCalls kMobileAccounts{AccountLogin, CreateAccount, true};
inline constexpr AccountCalls kDesktopAccounts{AccountLoginMD5, CreateAccountMD5, false};

// Email_Ask_Type while the account keys are being loaded for a role that was just created.
inline constexpr Text kAskedAtLogin = "login";

void LogInAsTyped(const AccountCalls& calls);
void CreateTypedAccount(const AccountCalls& calls);
void LogInNewAccount(const AccountCalls& calls);
void LogInStoredAccount(const AccountCalls& calls);
void FollowUpNewRole(const AccountCalls& calls);

template <const AccountCalls& kCalls>
inline constexpr Registration kAccountRegistrations[5] = {
    {1, 1, Login(LOGIN_WITH_ACCOUNT), [] { LogInAsTyped(kCalls); }},
    {2, 2, Login(LOGIN_CREATE_ACCOUNT), [] { CreateTypedAccount(kCalls); }},
    {3, 3, On<TriggerRegisterEvCreateAccountSuccessEvent>(true), [] { LogInNewAccount(kCalls); }},
    {4, 4, Login(LOGIN_WITH_STORED_ACCOUNT), [] { LogInStoredAccount(kCalls); }},
    {5, 5, On<TriggerRegisterEvCreatePlayerEvent>(), [] { FollowUpNewRole(kCalls); }},
};

}  // namespace sortie::shell
