// Servers, accounts and roles. Every command returns at once and is answered by the events named.
// Names, passwords and identity numbers arrive as typed: the host judges them, and must neither
// log nor show the secret ones.
#pragma once

#include "host/box.h"

namespace sortie::host {

// All servers, hidden ones included. The description "hide" marks a hidden one.
TextList listLoginServerKey();
std::string getLoginKeyServerName(Text server);
std::string getLoginKeyServerDesc(Text server);
// ServerConnect or ServiceOffline. The key "" leaves the choice to the host.
void ConnectServerByKey(Text server);
// Leaves the game for the login screen: ReturnLogin.
void ReturnLogin();

// Whether this build logs in through the platform, and not with a name and a password.
bool isNeedSignLogin();
// LoginSignValidateResult.
void LoginBySignValidate(bool automatic);
// Logs out of the platform's sign-in.
void LogoutGame();

// SucceedLoadData, FailedLogin or LoginFailScrambleContendLocked. Any digest is the host's work.
void QuickLogin();
void AccountLogin(Text account, Text password);
void AccountLoginMD5(Text account, Text password);
// CreateAccountSuccess, by when a new account is the stored one.
void CreateAccount(Text account, Text password);
void CreateAccountMD5(Text account, Text password);
// The stored account.
std::string GetAccount();
std::string GetPassword();

// CreatePlayer or FailedCreatePlayer.
void CreatePlayer(Text name);
// SucceedEnterGame.
void SelectRoleEnterGame();

// LoadAccountRegOver, after which isAccountReg knows these keys.
void LoadAccountRegForKeys(const TextList& keys);
bool isAccountReg(Text key);
void RegAccountKey(Text key, Text value);

TextList GetUserCenterMenuKeys();
void CallUserCenterByKey(Text key);

// The number that a code stands for; the empty box when it stands for none.
Box SerialCodeToEncryptData(Text code, Id kind, Text salt);

}  // namespace sortie::host
