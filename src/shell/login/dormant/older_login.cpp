// Earlier server decisions, and the account steps that have moved to loginExtra.
#include "shell/account_login.h"
#include "shell/login/handlers.h"
#include "shell/login/server_table.h"

namespace sortie::login::dormant {
namespace {

constexpr Row kOnReconnection[] = {
    {kNoServer, {kConnectAny}},
    {kHasCurrent, {kConnect}},
    {kOneServer, {kLabel, kConnect}},
    {kOtherwise, {kConnectStored}},
};

constexpr Row kOnReturn[] = {
    {kNoServer, {kConnectAny}},
    {kHasCurrent, {kConnect}},
    {kOneServer, {kConnect}},
    {kOtherwise, {kListWithoutDescriptions}},
};

constexpr Row kOnSignedLogin[] = {
    {kNoServer, {kConnectAny}},
    {kHasCurrent, {kConnect}},
    {kOneServer, {kLabel, kConnect}},
    {kOtherwise, {kList}},
};

}  // namespace

void ReconnectInGame() {
  if (global::ConnectInGame.Bool()) {
    SendMessageToUI(UI_AUTOMATIC_CONNECTION);
    Decide(kOnReconnection, VisibleServers());
  }
  SendMessageToUI(UI_SERVER_DECIDED);
}

void ReconnectOnReturn() {
  if (!isNeedSignLogin() && global::ConnectInGame.Bool()) Decide(kOnReturn, listLoginServerKey());
  SendMessageToUI(UI_SERVER_DECIDED);
}

void ConnectAfterSignedLogin() {
  if (AcceptSignedLogin() && isNeedSignLogin()) Decide(kOnSignedLogin, listLoginServerKey());
}

void CheckServerLanguage() {
  if (shell::ListsDeviceLanguage(getLoginKeyServerDesc(StoredServer()))) return;
  global::RELOGIN_AREA.Set(true);
  SendMessageToLoginDelay(0, LOGIN_LIST_SERVERS);
}

void LogInStoredAccount() { shell::LogInStoredAccount(shell::kMobileAccounts); }
void FollowUpNewRole() { shell::FollowUpNewRole(shell::kMobileAccounts); }

}  // namespace sortie::login::dormant
