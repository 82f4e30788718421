// Servers, accounts and roles, played from the world's data. Passwords stay in memory.
#include "host/accounts.h"

#include <algorithm>
#include <ranges>

#include "base/lists.h"
#include "base/text.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/shell/secrets.h"
#include "headless/system.h"
#include "headless/timeline.h"
#include "protocol/globals.h"

namespace sortie::headless {
namespace {

// Plays the account server from one shared Lobby, which the world's sections fill and the host
// calls then read and change. Calls that act hand a callback to Command and report by posted
// events, while the plain queries read the Lobby directly. A session runs in order: Connect sets
// the connection that Admit demands, Admit records who is logged in, and entering the game needs
// that account to have a role. Logging out or going offline clears only its own part of this
// state.
constexpr Text kGuest = "guest";

struct Server {
  std::string key;
  std::string name, description;
  bool down = false;
};

void ReadFrom(Input row, Server& server) {
  row.Read("name", server.name);
  row.Read("description", server.description);
  row.Read("down", server.down);
}

struct Account {
  std::string key;
  std::string password, role;
  TextList registered;
  // Another player is attacking it.
  bool locked = false;
};

void ReadFrom(Input row, Account& account) {
  row.Read("password", account.password);
  row.Read("role", account.role);
  row.Read("registered", account.registered);
  row.Read("locked", account.locked);
}

// The fields down to the user centre's menu come from the world; the last three are the session's
// own state and start out empty.
struct Lobby {
  std::vector<Server> servers;
  std::vector<Account> accounts;
  bool signed_build = false;
  // Whom the platform vouches for, if anyone.
  std::string platform_account;
  // Seeded by the world, then replaced at each admission and each registration. Logging out keeps
  // it, so GetAccount and GetPassword still answer afterwards.
  std::string stored_account;
  TextList user_centre;

  bool connected = false;
  std::string logged_in;
  TextList loaded_keys;
};

Lobby& TheLobby() { return Service<Lobby>(); }

// The result points into the vector, so adding a row may leave it dangling; look the row up again
// after a push_back.
template <class Row>
Row* FindRow(std::vector<Row>& rows, Text key) {
  const auto found = std::ranges::find(rows, key, &Row::key);
  return found == rows.end() ? nullptr : &*found;
}

template <class Row>
void ReadByKey(const Input& table, std::vector<Row>& rows) {
  for (const Input& member : table.Members()) {
    // A key that is already there is read into its existing row, so no key gets two rows and the
    // order of first appearance stays.
    if (!FindRow(rows, member.Key())) rows.push_back({member.Key()});
    member.Read(*FindRow(rows, member.Key()));
  }
}

const WorldSection kServers("servers", [](Input table) { ReadByKey(table, TheLobby().servers); });
const WorldSection kAccounts("accounts",
                             [](Input table) { ReadByKey(table, TheLobby().accounts); });
const WorldSection kSignIn("sign_in", [](Input section) {
  section.Read("signed", TheLobby().signed_build);
  section.Read("platform_account", TheLobby().platform_account);
  section.Read("stored_account", TheLobby().stored_account);
  section.Read("user_centre", TheLobby().user_centre);
});

Server* FindServer(Text key) { return FindRow(TheLobby().servers, key); }
Account* FindAccount(Text name) {
  // An empty logged_in means nobody, so an empty name must never match a row.
  return name.empty() ? nullptr : FindRow(TheLobby().accounts, name);
}
Account* LoggedIn() { return FindAccount(TheLobby().logged_in); }

void Succeed(EventKind kind) { Post({{kind}}); }
void Fail(EventKind kind, Text error) { Post({.selector = {kind}, .facts = {{"error", error}}}); }
// For the events whose selecting argument is a success flag.
void Conclude(EventKind kind, Text error) {
  // An empty error makes the flag true: Conclude(kind, "") selects {kind, {true}}, and a text such
  // as "error_net_offline" selects {kind, {false}}.
  Post({.selector = {kind, {error.empty()}}, .facts = {{"error", error}}});
}

void Connect(Text key) {
  Lobby& lobby = TheLobby();
  // An empty key means the first server in the world's order. With no servers, or an unknown key,
  // the attempt ends as offline.
  const Server* server = FindServer(key.empty() ? First(listLoginServerKey()) : key);
  // A failed attempt also drops the connection that stood before it.
  lobby.connected = server && !server->down;
  if (lobby.connected) return Succeed(EventKind::kServerConnect);
  Fail(EventKind::kServiceOffline, "error_net_connect");
}

// `account` is null for a wrong name or password.
void Admit(const Account* account) {
  // The connection is checked before the account, so a wrong password while offline is reported as
  // a network error. A locked account has an event of its own.
  if (!TheLobby().connected) return Fail(EventKind::kFailedLogin, "error_net_offline");
  if (!account) return Fail(EventKind::kFailedLogin, "error_proto_userpass");
  if (account->locked)
    return Fail(EventKind::kLoginFailScrambleContendLocked, "error_proto_locked");
  TheLobby().logged_in = TheLobby().stored_account = account->key;
  Service<System>().account = account->key;
  Service<System>().role = account->role;
  Succeed(EventKind::kSucceedLoadData);
}

void LogIn(const std::string& name, const std::string& password) {
  const Account* account = FindAccount(name);
  // An unknown name and a wrong password both become null, so the player gets the same error for
  // either.
  Admit(account && account->password == password ? account : nullptr);
}

// Returns the error's key, or an empty text once the account is added. The new account has no role
// and is not logged in by this.
Text AddAccount(const std::string& name, const std::string& password) {
  if (!TheLobby().connected) return "error_net_offline";
  if (name.empty() || password.empty()) return "error_proto_userpass";
  if (FindAccount(name)) return "error_proto_account_exists";
  TheLobby().accounts.push_back({name, password});
  TheLobby().stored_account = name;
  return "";
}

void Register(const std::string& name, const std::string& password) {
  Conclude(EventKind::kCreateAccountSuccess, AddAccount(name, password));
}

void AccountCommand(Text call, Text name, Text password,
                    void (*answer)(const std::string&, const std::string&)) {
  // The callback owns copies, so it does not depend on the caller's texts lasting. Command itself
  // is given kHidden in place of the password.
  Command(call, {name, kHidden},
          [answer, name = std::string(name), password = std::string(password)] {
            answer(name, password);
          });
}

void AddRole(const std::string& name) {
  Account* account = LoggedIn();
  // Role names are unique over all accounts, the player's own included, so asking again for the
  // name one already has fails too.
  if (!account || name.empty() ||
      Contains(std::views::transform(TheLobby().accounts, &Account::role), name)) {
    return Fail(EventKind::kFailedCreatePlayer, "error_proto_role_name");
  }
  account->role = Service<System>().role = name;
  Succeed(EventKind::kCreatePlayer);
}

// The login outlives the connection: LoggedIn still finds the account, but Admit refuses everyone
// until Connect succeeds again.
const Reaction kDisconnect({EventKind::kServiceOffline},
                           [](const Event&) { TheLobby().connected = false; });

}  // namespace
}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

TextList listLoginServerKey() {
  TextList keys;
  for (const Server& server : TheLobby().servers) keys.push_back(server.key);
  return keys;
}

std::string getLoginKeyServerName(Text key) { return FindServer(key) ? FindServer(key)->name : ""; }
std::string getLoginKeyServerDesc(Text key) {
  return FindServer(key) ? FindServer(key)->description : "";
}

void ConnectServerByKey(Text server) {
  Command(__func__, {ShownServerKey(server)}, [key = std::string(server)] { Connect(key); });
}

void ReturnLogin() {
  Command(__func__, {}, [] {
    // The server connection is kept, so the next login needs no new Connect.
    TheLobby().logged_in.clear();
    global::ConnectInGame.Set(false);
    Succeed(EventKind::kReturnLogin);
  });
}

bool isNeedSignLogin() { return TheLobby().signed_build; }

// The platform's word logs the account in, if there is a server to log in to.
void LoginBySignValidate(bool automatic) {
  Command(__func__, {automatic}, [] {
    const Account* account = FindAccount(TheLobby().platform_account);
    // The verdict is posted before Admit posts its own outcome. Without a connection the verdict
    // stands alone, where Admit would have added a failed login.
    Conclude(EventKind::kLoginSignValidateResult, account ? "" : "error_sign_refused");
    if (account && TheLobby().connected) Admit(account);
  });
}

void LogoutGame() {
  // Unlike ReturnLogin, this posts no event and leaves ConnectInGame as it was.
  Command(__func__, {}, [] { TheLobby().logged_in.clear(); });
}

void QuickLogin() {
  Command(__func__, {}, [] {
    // The guest is added on first use, without password or role, unless the world already
    // describes one.
    if (!FindAccount(kGuest)) TheLobby().accounts.push_back({std::string(kGuest)});
    Admit(FindAccount(kGuest));
  });
}

void AccountLogin(Text account, Text password) {
  AccountCommand(__func__, account, password, LogIn);
}
void AccountLoginMD5(Text account, Text password) {
  // Nothing is hashed here: the given string is compared as it stands with the stored one.
  AccountCommand(__func__, account, password, LogIn);
}
void CreateAccount(Text account, Text password) {
  AccountCommand(__func__, account, password, Register);
}
void CreateAccountMD5(Text account, Text password) {
  AccountCommand(__func__, account, password, Register);
}

std::string GetAccount() { return TheLobby().stored_account; }

std::string GetPassword() {
  const Account* account = FindAccount(GetAccount());
  return account ? account->password : "";
}

void CreatePlayer(Text name) {
  Command(__func__, {name}, [name = std::string(name)] { AddRole(name); });
}

void SelectRoleEnterGame() {
  Command(__func__, {}, [] {
    const Account* account = LoggedIn();
    // The role comes from the world or from CreatePlayer, so a fresh account must create one
    // before it can enter.
    if (!account || account->role.empty())
      return Fail(EventKind::kFailedLogin, "error_proto_no_role");
    global::ConnectInGame.Set(true);
    Succeed(EventKind::kSucceedEnterGame);
  });
}

void LoadAccountRegForKeys(const TextList& keys) {
  Command(__func__, BoxList(1, keys), [keys] {
    // The new list replaces the former one, even when nobody is logged in and the result is a
    // failure.
    TheLobby().loaded_keys = keys;
    Conclude(EventKind::kLoadAccountRegOver, LoggedIn() ? "" : "error_net_offline");
  });
}

bool isAccountReg(Text key) {
  // A key must be both loaded and registered. After loading "a" and "b" with only "a" registered,
  // "a" is true and "b" false; registering "b" then makes it true without another load.
  return LoggedIn() && Contains(TheLobby().loaded_keys, key) &&
         Contains(LoggedIn()->registered, key);
}

// Only the fact is kept, not the value.
void RegAccountKey(Text key, Text value) {
  Command(__func__, {key, key == "realgid" ? kHidden : value},
          [key = std::string(key), given = !value.empty()] {
            // An empty value is ignored and does not undo an earlier registration. A repeated key
            // is appended again, which does not change what isAccountReg answers.
            if (given && LoggedIn()) LoggedIn()->registered.push_back(key);
          });
}

TextList GetUserCenterMenuKeys() { return TheLobby().user_centre; }
void CallUserCenterByKey(Text key) { Command(__func__, {key}); }

// A code is the plain digits of its number here.
Box SerialCodeToEncryptData(Text code, Id, Text) {
  const auto number = StringToInt(code);
  // Text that is no number gives an empty Box, which keeps it apart from the code "0".
  return number ? Box(*number) : Box();
}

}  // namespace sortie::host
