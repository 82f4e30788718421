/*
 * Drives the login screens' modules by sending events and comparing the trace of calls and message
 * numbers that follows. The fixture loads either the mobile or the desktop twin beside the login
 * module, sets up two accounts and two servers, and connects before each test. World changes the
 * simulated surroundings between steps, while globals and message params show what the handlers
 * left behind. The final test checks the name lists directly, without a host.
 */
#include "base/lists.h"
#include "headless/stores.h"
#include "host/accounts.h"
#include "shell/random_name.h"
#include "tests/shell/shell_test.h"

namespace sortie::headless {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class LoginFlow : public ShellTest {
 protected:
  // The twin is the module loaded next to login, so a derived fixture can run the same setup
  // against the desktop variant. Server s2 is down and bob is locked to give the failure tests
  // something to hit, and the connection made here precedes every test body.
  explicit LoginFlow(std::string twin = "loginExtra") : ShellTest({"login", twin}) {
    World(R"({"servers": {"s1": {}, "s2": {"down": true}},
      "accounts": {"ann": {"password": "tiger-77", "registered": ["email"]}, "bob": {"password": "b", "locked": true}},
      "texts": {"error_proto_userpass": "Wrong password", "CustomHint006": "Pick another name", "gift_used": "Used up"}})");
    Send(LOGIN_CONNECT_ANY_SERVER);
  }

  // The defaults are the one account that can log in, so a bare call means success. The event can
  // be swapped because creating an account takes the same two params.
  static std::string LogIn(Text name = "ann", Text password = "tiger-77",
                           LoginEventId event = LOGIN_WITH_ACCOUNT) {
    return After(event, {{"UserName", name}, {"Code", password}});
  }
};

class DesktopLogin : public LoginFlow {
 protected:
  DesktopLogin() : LoginFlow("loginExtraPC") {}
};

TEST_F(LoginFlow, ALostConnectionIsToldByItsCode) {
  global::ConnectInGame.Set(true);
  EXPECT_EQ(After(LOGIN_SERVER_CHOSEN, {{"Code", "s2"}}), "ConnectServerByKey(s2) 30");
  EXPECT_EQ(Param(UI_CONNECTION_LOST, "error"), "error_net_connect");
  EXPECT_TRUE(global::BOOL_NEEDTO_SELECTSERVER.Bool());
  // The first return calls ReturnLogin before showing the screen; the repeat shows the screen
  // alone, so the handler must notice that the return has already been made.
  EXPECT_EQ(After(LOGIN_BACK_TO_LOGIN), "ReturnLogin() 41411");
  EXPECT_EQ(After(LOGIN_BACK_TO_LOGIN), "41411");

  EXPECT_EQ(After("ServiceOffline", {{"error", "error_custom_logout"}}), "1852");
  EXPECT_EQ(After("ServiceOffline", {{"error", "error_custom_system_release"}}), "995995");
  EXPECT_EQ(Param(UI_SYSTEM_RELEASED, "error"), "error_custom_system_release");
  // The two service messages above left the symbol alone: it still holds the error from the failed
  // connection to s2, and the next connection clears it along with the count.
  EXPECT_EQ(global::Disconnect_Symbol.String(), "error_net_connect");
  EXPECT_FALSE(global::BOOL_NEEDTO_SELECTSERVER.Bool());

  EXPECT_EQ(After(LOGIN_CONNECT_ANY_SERVER), "ConnectServerByKey() 20");
  Steps(R"([{"expect_globals": {"Disconnect_Symbol": "", "DisconnectNum": 0}}])");
}

TEST_F(LoginFlow, AFailedLoginShowsItsTextOrItsCode) {
  global::SDK_Bool.Set(true);
  // This code has no entry in the world's texts, so the box shows the code itself. A wrong
  // password has one, so it gets a toast with the text, and that path also resets SDK_Bool.
  EXPECT_EQ(After("FailedLogin", {{"error", "error_odd"}}), "40008 34400 501 21");
  EXPECT_EQ(Param(UI_SHOW_ERROR_BOX, "Client_Hint"), "error_odd");
  EXPECT_TRUE(global::SDK_Bool.Bool());

  LogIn("ann", "wrong");
  Steps(R"([{"expect": "UI 34400", "params": {"Client_Hint": "Wrong password", "time": 3000}},
            {"expect": "UI 21", "params": {"error": "error_proto_userpass"}}, {"expect_globals": {"SDK_Bool": false}}])");
  EXPECT_EQ(LogIn("bob", "b"), "AccountLogin(bob,***) 40008 804");

  World(R"({"sign_in": {"signed": true}})");
  // Once the player is signed in, the same error takes another path: message 1010 replaces the
  // login box, and the code is kept in Disconnect_Symbol.
  EXPECT_EQ(After("FailedLogin", {{"error", "error_odd"}}), "40008 1010");
  EXPECT_EQ(global::Disconnect_Symbol.String(), "error_odd");
}

TEST_F(LoginFlow, ASignedLoginIsRefusedValidatedOrEndsAPendingLogout) {
  // No platform account is set yet, so validation is refused. It is added further down, and the
  // automatic variant then passes true and goes all the way through.
  EXPECT_EQ(After(LOGIN_SIGNED), "LoginBySignValidate(false) 40009");
  Steps(R"([{"expect_globals": {"SDK_Bool": false, "SDK_RETURN": true}},
            {"set": {"globals": {"SDK_RETURN": false, "LOGOUT_TYPE": "FACEBOOK", "Disconnect_Symbol": "x"}}}])");
  // With LOGOUT_TYPE set to FACEBOOK, a successful validation does not log in; it completes the
  // logout that was waiting and records that in LOGOUT_TYPE.
  EXPECT_EQ(After("LoginSignValidateResult true"), "LogoutGame()");
  Steps(
      R"([{"expect_globals": {"LOGOUT_TYPE": "FACESUCCESS", "SDK_Bool": true, "SDKING": false, "SDK_RETURN": false}},
            {"set": {"sign_in": {"platform_account": "ann"}}}])");
  EXPECT_EQ(After(LOGIN_SIGNED_AUTOMATIC), "LoginBySignValidate(true) 40006 97 37209");
  Steps(R"([{"expect_globals": {"SDK_RETURN": true, "Disconnect_Symbol": ""}}])");
}

TEST_F(LoginFlow, ANewAccountIsLoggedInAndRemembered) {
  EXPECT_EQ(LogIn("ann", "x", LOGIN_CREATE_ACCOUNT), "CreateAccount(ann,***) 34400 40007");
  EXPECT_EQ(Param(UI_SHOW_TOAST, "Client_Hint"), "error_proto_account_exists");
  // Creating an account logs it in at once and stores it, which is why the stored login below uses
  // cy and not ann.
  EXPECT_EQ(LogIn("cy", "x", LOGIN_CREATE_ACCOUNT),
            "CreateAccount(cy,***) AccountLogin(cy,***) 40007 97 37209");
  EXPECT_EQ(After(LOGIN_WITH_STORED_ACCOUNT), "AccountLogin(cy,***) 34891 97 37209");
  EXPECT_EQ(After(LOGIN_QUICK), "QuickLogin() 97 37209");
}

TEST_F(LoginFlow, ANewRoleIsAskedForItsRealNameInLanguageZero) {
  LogIn();
  EXPECT_EQ(After(LOGIN_CREATE_ROLE), "CreatePlayer() 34400 37404");
  EXPECT_EQ(Param(UI_SHOW_TOAST, "Client_Hint"), "Pick another name");
  // The leading space reaches CreatePlayer untouched; the handler does not trim names.
  EXPECT_EQ(After(LOGIN_CREATE_ROLE, {{"PlayerName", " Ann"}}), "CreatePlayer( Ann) 5");
  EXPECT_EQ(Param(UI_ROLE_READY, "Client_Hint"), "");

  World(R"({"system": {"language": 0}})");
  // Language zero adds a lookup of the registered keys before the role is ready. For ann the email
  // is registered but the real name is not, so 60001 asks for it; once it has been registered, the
  // same event ends in 5.
  EXPECT_EQ(After("CreatePlayer"), "LoadAccountRegForKeys([email, realname]) 1850 60001");
  EXPECT_EQ(Param(UI_ACCOUNT_KEYS_LOADED, "email"), true);
  EXPECT_EQ(After(LOGIN_REGISTER_REAL_NAME, {{"realname", "Ann Lee"}, {"realgid", "1"}}),
            "RegAccountKey(realname,Ann Lee) RegAccountKey(realgid,***)");
  EXPECT_EQ(After("CreatePlayer"), "LoadAccountRegForKeys([email, realname]) 1850 5");

  EXPECT_EQ(After(LOGIN_LOAD_ACCOUNT_KEYS, {{"frome", "shop"}}),
            "LoadAccountRegForKeys([email, realname]) 1850");
  // These are two separate globals whose names differ by two swapped letters. The request sets the
  // first, and the second holds its own value, so they must not be merged.
  Steps(R"([{"expect_globals": {"REAL_NAME_FROME": "shop", "REAL_NAME_FRMOE": "主界面"}}])");
  global::Email_Ask_Type.Set("login");
  // Even a failed load asks for the real name when the request came from login, and the marker is
  // emptied so that it works once.
  EXPECT_EQ(After("LoadAccountRegOver false"), "60001");
  EXPECT_EQ(global::Email_Ask_Type.String(), "");
}

TEST_F(DesktopLogin, UsesTheDigestCallsAndAsksForNoRealName) {
  World(R"({"system": {"language": 0}})");
  EXPECT_EQ(LogIn(), "AccountLoginMD5(ann,***) 97 37209");
  EXPECT_EQ(LogIn("cy", "x", LOGIN_CREATE_ACCOUNT),
            "CreateAccountMD5(cy,***) AccountLoginMD5(cy,***) 40007 97 37209");
  EXPECT_EQ(After("CreatePlayer"), "5");

  // The login module's older copies are those of the other twin.
  for (int trigger : {17, 2}) SwitchTrigger("login", trigger);
  // With the older copies switched on, the login module and its desktop twin both answer the
  // event, so the stored account is logged in by the plain call and by the digest call, and 34891
  // appears twice.
  EXPECT_THAT(After(LOGIN_WITH_STORED_ACCOUNT),
              HasSubstr("AccountLogin(cy,***) AccountLoginMD5(cy,***) 34891 34891"));
  EXPECT_THAT(After("CreatePlayer"), HasSubstr("60001"));
}

TEST_F(LoginFlow, GiftCodesRegistrationsAndTheUserCentre) {
  EXPECT_EQ(After("ActiveSerialResult true"), "1752");
  // The code is looked up with a gift_ prefix: used finds gift_used, while odd finds nothing and
  // gives an empty toast, unlike a failed login, which falls back to the code.
  for (const auto& [code, text] : {std::pair("used", "Used up"), std::pair("odd", "")}) {
    EXPECT_EQ(After("ActiveSerialResult false", {{"error", code}}), "34400");
    EXPECT_EQ(Param(UI_SHOW_TOAST, "Client_Hint"), text);
  }
  EXPECT_EQ(After(LOGIN_REGISTER_EMAIL, {{"Text", "a@b"}}), "RegAccountKey(email,a@b)");
  EXPECT_EQ(After(LOGIN_REGISTER_INVITATION, {{"Text", "X1"}}), "RegAccountKey(invitation,X1)");
  EXPECT_EQ(After("PatchUpdateStart"), "9");

  World(R"({"sign_in": {"user_centre": ["forum"]}})");
  // The user centre opens only if the list contains userCenter. A named page is passed on without
  // that check, as help below shows.
  EXPECT_EQ(After(LOGIN_OPEN_USER_CENTRE), "");
  EXPECT_EQ(After(LOGIN_OPEN_USER_CENTRE_PAGE, {{"UserCode", "help"}}),
            "CallUserCenterByKey(help)");
  World(R"({"sign_in": {"user_centre": ["forum", "userCenter"]}})");
  EXPECT_EQ(After(LOGIN_OPEN_USER_CENTRE), "CallUserCenterByKey(userCenter)");
}

TEST_F(LoginFlow, SecretsReachNeitherTimelineNorStores) {
  World(R"({"login_screen": true, "sign_in": {"stored_account": "ann"}})");
  ForgetTimeline();
  // Sent as a screen sends them, so that they linger in its outgoing params.
  param::UserName.Set("ann");
  param::Code.Set("tiger-77");
  param::realgid.Set("11010519491231002X");
  for (LoginEventId event :
       {LOGIN_WITH_ACCOUNT, LOGIN_REGISTER_REAL_NAME, LOGIN_WITH_STORED_ACCOUNT,
        LOGIN_CREATE_ACCOUNT, LOGIN_RANDOM_NAME, LOGIN_SERVER_CHOSEN}) {
    SendMessageToLogin(event);
  }
  Steps(
      R"([{"call": "verifyIDCard", "in": "login", "args": ["11010519491231002X"], "result": [true]}])");
  Settle();

  // Two logins must have gone through; otherwise the search for secrets below would pass simply
  // because nothing had happened.
  EXPECT_THAT(Events(UI_PLAYER_DATA_LOADED), SizeIs(2));
  std::string shown;
  for (const Entry& entry : Service<Timeline>().Entries()) shown += Describe(entry);
  for (const auto& [key, value] : Service<Stores>().storage) shown += value;
  EXPECT_THAT(shown, Not(HasSubstr("tiger-77")));
  // This is a piece from the middle of the ID number, so a copy masked only at its ends would be
  // caught as well.
  EXPECT_THAT(shown, Not(HasSubstr("1949")));
}

TEST_F(LoginFlow, RandomNamesComeFromEveryGroupAndFit) {
  int without_dot = 0;
  int latin = 0;
  for (int i = 0; i < 400; ++i) {
    After(LOGIN_RANDOM_NAME);
    const std::string name = Param(UI_RANDOM_NAME_READY, "RandomName").String();
    EXPECT_LE(name.size(), 24) << name;
    without_dot += name.find("·") == Text::npos;
    latin += std::isalpha(static_cast<unsigned char>(name.back())) != 0;
  }
  // With eight equally likely groups, 400 draws give 50 names per group. The expected 50 without a
  // dot thus match one group and the 100 ending in a Latin letter match two; the margins are close
  // to four standard deviations.
  EXPECT_NEAR(without_dot, 50, 25);
  EXPECT_NEAR(latin, 100, 35);

  // The limit is 24 bytes and the dot takes two in UTF-8. A prefix of 11 with a suffix of 11 gives
  // exactly 24, while 12 gives 25, so the first call has one possible answer and the second has
  // none and returns an empty string.
  Steps(
      R"([{"call": "get_name_by_group", "in": "loginExtraPC", "result": ["12345678901·12345678901"],
             "args": [{"prefix": ["123456789012", "12345678901", "1234567890123"], "suffix": ["12345678901"]}, "·"]},
            {"call": "get_name_by_group", "in": "ruleFunction/RandomName", "result": [""],
             "args": [{"prefix": ["123456789012"], "suffix": ["12345678901"]}, "·"]},
            {"call": "getRandomPlayerName", "in": "city", "error": true}])");
}

TEST(NameLists, MostPairsOfEveryGroupFit) {
  const struct {
    int prefixes, suffixes;
    double fitting;
  } kGroups[] = {{96, 121, 80.7}, {222, 51, 100},  {52, 74, 96.0}, {83, 82, 98.8},
                 {80, 142, 81.0}, {92, 130, 92.9}, {83, 49, 100},  {52, 49, 100}};
  // Groups are numbered from 1, so the rows above must stay in group order.
  Id number = 0;
  for (const auto& expected : kGroups) {
    const shell::NameGroup group = shell::BuildNameGroup(++number);
    double fitting = 0;
    // Sizes are bytes, not characters, so Chinese names reach the limit sooner than Latin ones.
    // Group 1 has 96 * 121 = 11616 pairs, of which 80.7 percent must fit; the tolerance of 0.05
    // covers the rounding to one decimal.
    for (const std::string& prefix : group.prefix) {
      for (const std::string& suffix : group.suffix)
        fitting += prefix.size() + group.mid.size() + suffix.size() <= 24;
    }
    EXPECT_THAT(group.prefix, SizeIs(expected.prefixes));
    EXPECT_THAT(group.suffix, SizeIs(expected.suffixes));
    EXPECT_NEAR(100 * fitting / expected.prefixes / expected.suffixes, expected.fitting, 0.05)
        << number;
  }
}

}  // namespace
}  // namespace sortie::headless
