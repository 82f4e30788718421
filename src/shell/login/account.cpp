// What is registered for the account, gift codes and the platform's user centre.
#include "base/lists.h"
#include "base/text.h"
#include "host/texts.h"
#include "kit/error_text.h"
#include "kit/requests.h"
#include "shell/account_login.h"
#include "shell/login/handlers.h"

namespace sortie::login {

void ReportFailedAccountCreation() {
  ShowToastAtOnce(LastErrorText());
  SendMessageToUI(UI_ACCOUNT_CREATION_ANSWERED);
}

void LoadAccountKeys() {
  global::REAL_NAME_FROME.Set(param::frome.String());
  LoadAccountRegForKeys({"email", "realname"});
}

void ReportAccountKeys() {
  param::email.Set(isAccountReg("email"));
  SendMessageToUI(UI_ACCOUNT_KEYS_LOADED);
  if (global::Email_Ask_Type.String() != shell::kAskedAtLogin) return;
  SendMessageToUI(isAccountReg("realname") ? UI_ROLE_READY : UI_ASK_REAL_NAME);
  global::Email_Ask_Type.Set("");
}

void ReportUnknownAccountKeys() {
  global::Email_Ask_Type.Set("");
  SendMessageToUI(UI_ASK_REAL_NAME);
}

void RegisterEmail() { RegAccountKey("email", param::Text.String()); }
void RegisterInvitation() { RegAccountKey("invitation", param::Text.String()); }

void RegisterRealName() {
  RegAccountKey("realname", param::realname.String());
  RegAccountKey("realgid", param::realgid.String());
}

void ReportAcceptedGiftCode() { SendMessageToUI(UI_GIFT_CODE_ACCEPTED); }

// Unlike other failures, one without a text does not show its code.
void ReportRefusedGiftCode() {
  ShowToastAtOnce(GetClientShow(Concat("gift_", GetLastErrorString())));
}

void OpenUserCentre() {
  constexpr Text kMainPage = "userCenter";
  if (Contains(GetUserCenterMenuKeys(), kMainPage)) CallUserCenterByKey(kMainPage);
}

void OpenUserCentrePage() { CallUserCenterByKey(param::UserCode.String()); }

}  // namespace sortie::login
