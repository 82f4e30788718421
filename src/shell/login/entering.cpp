// Logging in, making a role and entering the game.
#include "host/accounts.h"
#include "host/texts.h"
#include "kit/error_text.h"
#include "kit/requests.h"
#include "shell/common.h"
#include "shell/login/handlers.h"
#include "shell/random_name.h"

namespace sortie::login {

void StartSignedLogin() {
  global::SDK_Bool.Set(true);
  LoginBySignValidate(false);
}

void StartAutomaticSignedLogin() {
  global::SDK_Bool.Set(true);
  LoginBySignValidate(true);
  global::Disconnect_Symbol.Set("");
}

void ReportRefusedSignedLogin() {
  global::SDK_RETURN.Set(true);
  global::SDK_Bool.Set(false);
  SendMessageToUI(UI_SIGNED_LOGIN_REFUSED);
}

bool AcceptSignedLogin() {
  if (global::LOGOUT_TYPE.String() != "FACEBOOK") {
    global::SDK_RETURN.Set(true);
    return true;
  }
  global::LOGOUT_TYPE.Set("FACESUCCESS");
  global::SDK_Bool.Set(true);
  global::SDKING.Set(false);
  LogoutGame();
  return false;
}

void ReportValidatedSignedLogin() {
  if (AcceptSignedLogin()) SendMessageToUI(UI_SIGNED_LOGIN_VALIDATED);
}

void ReportFailedLogin() {
  SendMessageToUI(UI_LOGIN_ATTEMPT_ENDED);
  const std::string code = GetLastErrorString();
  if (code == "error_proto_userpass") global::SDK_Bool.Set(false);
  global::Disconnect_Symbol.Set(code);
  if (isNeedSignLogin()) {
    SendMessageToUI(UI_SIGNED_LOGIN_FAILED);
    return;
  }
  ShowToastAtOnce(LastErrorText());
  SendMessageToUI(UI_SHOW_ERROR_BOX);
  param::error.Set(code);
  SendMessageToUI(UI_LOGIN_FAILED);
}

void ReportLockedLogin() {
  SendMessageToUI(UI_LOGIN_ATTEMPT_ENDED);
  SendMessageToUI(UI_LOGIN_LOCKED_BY_CHALLENGE);
}

void ReportPatchUpdate() { SendMessageToUI(UI_PATCH_UPDATE_STARTED); }

void ReportLoadedData() {
  SendMessageToUI(UI_PLAYER_DATA_LOADED);
  SendMessageToUI(UI_PLAYER_DATA_LOADED_FOLLOW_UP);
  global::BOOL_NEEDTO_SELECTSERVER.Set(true);
  global::BOOL_CURRENT_AREA.Set(true);
}

void ProposeRoleName() {
  param::RandomName.Set(shell::getRandomPlayerNameWithLanguageCode(shell::DeviceLanguage()));
  SendMessageToUI(UI_RANDOM_NAME_READY);
}

void CreateRole() { CreatePlayer(param::PlayerName.String()); }

void ReportFailedRoleCreation() {
  ShowToastAtOnce(GetClientShow("CustomHint006"));
  SendMessageToUI(UI_ROLE_CREATION_FAILED);
}

void ReportEnteredGame() {
  SendMessageToUI(UI_LOGIN_ATTEMPT_ENDED);
  SendMessageToUI(UI_GAME_ENTERED);
}

}  // namespace sortie::login
