// The way from the login screen into the game.
#pragma once

namespace sortie::login {

// server_decision.cpp
void DecideServer();
void DecideServerAgain();
void ListServers();
void LabelDefaultServer();
void ConnectChosenServer();
void ConnectAnyServer();

// connection.cpp
void InitLoginState();
void ReportConnection();
void ReportLostConnection();
void GoBackToLogin();
void RestartLoginScreen();

// entering.cpp
void StartSignedLogin();
void StartAutomaticSignedLogin();
void ReportRefusedSignedLogin();
void ReportValidatedSignedLogin();
void ReportFailedLogin();
void ReportLockedLogin();
void ReportPatchUpdate();
void ReportLoadedData();
void ProposeRoleName();
void CreateRole();
void ReportFailedRoleCreation();
void ReportEnteredGame();

// account.cpp
void ReportFailedAccountCreation();
void LoadAccountKeys();
void ReportAccountKeys();
void ReportUnknownAccountKeys();
void RegisterEmail();
void RegisterInvitation();
void RegisterRealName();
void ReportAcceptedGiftCode();
void ReportRefusedGiftCode();
void OpenUserCentre();
void OpenUserCentrePage();

// Shared with the older handler. False when the login only served to finish a Facebook logout.
bool AcceptSignedLogin();

namespace dormant {
void ReconnectInGame();
void ReconnectOnReturn();
void ConnectAfterSignedLogin();
void CheckServerLanguage();
void LogInStoredAccount();
void FollowUpNewRole();
}  // namespace dormant

}  // namespace sortie::login
