// A connection made or lost, and the way back to the login screen.
#include "host/accounts.h"
#include "host/errors.h"
#include "shell/common.h"
#include "shell/login/handlers.h"

namespace sortie::login {

void InitLoginState() {
  global::SDK_RETURN.Init(false);
  global::BOOL_NEEDTO_SELECTSERVER.Init(true);
  global::REAL_NAME_FRMOE.Init("主界面");  // Not the key REAL_NAME_FROME; the host knows both.
}

void ReportConnection() {
  global::DisconnectNum.Set(0);
  global::Disconnect_Symbol.Set("");
  SendMessageToUI(UI_SERVER_CONNECTED);
}

void ReportLostConnection() {
  if (!global::ConnectInGame.Bool()) global::BOOL_NEEDTO_SELECTSERVER.Set(false);
  const std::string code = GetLastErrorString();
  if (code == "error_custom_system_release") {
    param::error.Set(code);
    SendMessageToUI(UI_SYSTEM_RELEASED);
  } else if (code == "error_custom_logout") {
    SendMessageToUI(UI_LOGGED_OUT);
  } else {
    param::error.Set(code);
    global::Disconnect_Symbol.Set(code);
    SendMessageToUI(UI_CONNECTION_LOST);
  }
}

void GoBackToLogin() {
  if (global::ConnectInGame.Bool()) {
    ReturnLogin();
  } else {
    RestartLoginScreen();
  }
}

void RestartLoginScreen() { SendMessageToUI(UI_RESTART_LOGIN_SCREEN); }

}  // namespace sortie::login
