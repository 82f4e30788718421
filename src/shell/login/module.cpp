#include "host/accounts.h"
#include "shell/common.h"
#include "shell/login/handlers.h"

namespace sortie::login {
namespace {

using shell::Login;

constexpr Registration kRegistrations[] = {
    {13, 13, On<TriggerRegisterEvCreateAccountSuccessEvent>(false), ReportFailedAccountCreation},
    {29, 29, Login(LOGIN_RANDOM_NAME), ProposeRoleName},
    {19, 19, Login(LOGIN_LOAD_ACCOUNT_KEYS), LoadAccountKeys},
    {20, 20, On<TriggerRegisterEvLoadAccountRegOverEvent>(true), ReportAccountKeys},
    {21, 21, On<TriggerRegisterEvLoadAccountRegOverEvent>(false), ReportUnknownAccountKeys},
    {22, 22, Login(LOGIN_REGISTER_EMAIL), RegisterEmail},
    {24, 24, Login(LOGIN_SIGNED), StartSignedLogin},
    {25, 25, Login(LOGIN_SIGNED_AUTOMATIC), StartAutomaticSignedLogin},
    {28, 28, On<TriggerRegisterEvLoginSignValidateResultEvent>(false), ReportRefusedSignedLogin},
    {38, 38, On<TriggerRegisterEvLoginSignValidateResultEvent>(true), ReportValidatedSignedLogin},
    {31, 31, On<TriggerRegisterEvLoginSignValidateResultEvent>(true),
     dormant::ConnectAfterSignedLogin},
    {26, 26, On<TriggerRegisterEvActiveSerialResultEvent>(true), ReportAcceptedGiftCode},
    {39, 39, On<TriggerRegisterEvActiveSerialResultEvent>(false), ReportRefusedGiftCode},
    {30, 30, Login(LOGIN_SERVER_CHOSEN), ConnectChosenServer},
    {33, 33, Login(LOGIN_DECIDE_SERVER), DecideServer},
    {36, 36, Login(LOGIN_LIST_SERVERS), ListServers},
    {37, 37, Login(LOGIN_LABEL_DEFAULT_SERVER), LabelDefaultServer},
    {46, 46, Login(LOGIN_CHECK_SERVER_LANGUAGE), dormant::CheckServerLanguage},
    {40, 40, Login(LOGIN_OPEN_USER_CENTRE), OpenUserCentre},
    {41, 41, Login(LOGIN_OPEN_USER_CENTRE_PAGE), OpenUserCentrePage},
    {45, 45, Login(LOGIN_REGISTER_REAL_NAME), RegisterRealName},
    {42, 42, Login(LOGIN_CONNECT_ANY_SERVER), ConnectAnyServer},
    {32, 32, GlobelParamInit(), InitLoginState},
    {23, 23, On<TriggerRegisterEvPatchUpdateStartEvent>(), ReportPatchUpdate},
    {18, 18, On<TriggerRegisterEvSucceedLoadDataEvent>(), ReportLoadedData},
    {17, 17, Login(LOGIN_WITH_STORED_ACCOUNT), dormant::LogInStoredAccount},
    {16, 16, On<TriggerRegisterEvFailedCreatePlayerEvent>(), ReportFailedRoleCreation},
    {14, 14, On<TriggerRegisterEvServerConnectEvent>(), ReportConnection},
    {15, 15, On<TriggerRegisterEvFailedLoginEvent>(), ReportFailedLogin},
    {8, 8, On<TriggerRegisterEvServiceOfflineEvent>(), ReportLostConnection},
    {9, 9, Login(LOGIN_BACK_TO_LOGIN), GoBackToLogin},
    {7, 7, Login(LOGIN_ENTER_GAME), SelectRoleEnterGame},
    {6, 6, On<TriggerRegisterEvLoginFailScrambleContendLockedEvent>(), ReportLockedLogin},
    {4, 4, Login(LOGIN_CREATE_ROLE), CreateRole},
    {2, 2, On<TriggerRegisterEvCreatePlayerEvent>(), dormant::FollowUpNewRole},
    {34, 34, On<TriggerRegisterEvReturnLoginEvent>(), RestartLoginScreen},
    {44, 44, Login(LOGIN_DECIDE_SERVER_AGAIN), dormant::ReconnectInGame},
    {43, 43, Login(LOGIN_DECIDE_SERVER_AGAIN), DecideServerAgain},
    {3, 3, On<TriggerRegisterEvReturnLoginEvent>(), dormant::ReconnectOnReturn},
    {5, 5, Login(LOGIN_QUICK), QuickLogin},
    {1, 1, On<TriggerRegisterEvSucceedEnterGameEvent>(), ReportEnteredGame},
    {35, 35, Login(LOGIN_REGISTER_INVITATION), RegisterInvitation},
};
constexpr int kTriggersOff[] = {17, 2, 44, 3, 31, 46};

}  // namespace

extern const Module kModule{
    .name = "login",
    .identity = "0526a9f2-f05a-4814-a13a-4109f2c279a6",
    .edition = Edition::kAccount,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
};

}  // namespace sortie::login
