/*
 * Passes typed or host-held credentials to the login calls of the given AccountCalls, and follows
 * up new accounts and roles.
 */
#include "shell/account_login.h"

#include "host/system.h"

namespace sortie::shell {

void LogInAsTyped(const AccountCalls& calls) {
  calls.log_in(param::UserName.String(), param::Code.String());
}

void CreateTypedAccount(const AccountCalls& calls) {
  calls.create(param::UserName.String(), param::Code.String());
}

void LogInNewAccount(const AccountCalls& calls) {
  calls.log_in(GetAccount(), GetPassword());
  SendMessageToUI(UI_ACCOUNT_CREATION_ANSWERED);
}

void LogInStoredAccount(const AccountCalls& calls) {
  SendMessageToUI(UI_AUTOMATIC_CONNECTION);
  calls.log_in(GetAccount(), GetPassword());
}

void FollowUpNewRole(const AccountCalls& calls) {
  param::Client_Hint.Set("");
  // Both the build's flag and language 0 are needed; otherwise the role is ready at once.
  if (calls.asks_for_real_name && GetSystemLanguageId() == 0) {
    // Set before the message, so that it is there when the loading starts.
    global::Email_Ask_Type.Set(kAskedAtLogin);
    SendMessageToLogin(LOGIN_LOAD_ACCOUNT_KEYS);
  } else {
    SendMessageToUI(UI_ROLE_READY);
  }
}

}  // namespace sortie::shell
