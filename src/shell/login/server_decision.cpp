// Which server to connect to, and when to let the player choose.
#include "base/lists.h"
#include "host/accounts.h"
#include "shell/common.h"
#include "shell/login/handlers.h"
#include "shell/login/server_table.h"

namespace sortie::login {
namespace {

// clang-format off
constexpr Row kOnEntry[] = {
    {kNoServer, {kConnectAny, kTellSkipped, kTellDecided}},

    {kSignedBuild | kInGame | kHasCurrent,   {kLabel, kConnect, kTellSkipped, kTellDecided}},
    {kSignedBuild | kInGame | kOneServer,    {kStore, kLabel, kConnect, kTellSkipped, kAllowReconnect,
                                              kTellDecided}},
    {kSignedBuild | kInGame | kMayReconnect, {kConnectStored, kTellSkipped, kTellDecided}},
    {kSignedBuild | kInGame,                 {kTellSkipped}},

    {kNoCurrent | kOneServer, {kStore, kLabel, kConnect, kMakeCurrent, kAllowReconnect, kTellDecided}},
    {kNoCurrent,              {kList}},

    {kAccountBuild | kMayReconnect, {kLabel, kConnect, kTellSkipped, kTellDecided}},
    {kAccountBuild,                 {kLabel, kConnect, kTellSkipped}},
    {kSignedBuild | kOneServer,     {kTellSkipped}},
    {kSignedBuild | kMayReconnect,  {kConnect, kLabel, kTellSkipped, kTellDecided}},
    {kSignedBuild,                  {kTellSkipped}},
};

constexpr Row kOnSecondDecision[] = {
    {kNoServer, {kConnectAny}},

    {kNoCurrent | kOneServer | kAccountBuild | kInGame, {kStore, kLabel, kConnect, kMakeCurrent}},
    {kNoCurrent | kOneServer,                           {kStore, kLabel, kMakeCurrent, kAllowReconnect}},
    {kNoCurrent,                                        {kList}},

    {kMayReconnect | kSignedBuild | kOutsideGame, {kLabel}},
    {kMayReconnect,                               {kLabel, kConnect}},
};
// clang-format on

// The remembered server counts only once player data has been loaded in this run.
void RecallStoredServer() {
  const std::string stored = StoredServer();
  if (global::BOOL_CURRENT_AREA.Bool() && !stored.empty()) global::Current_Area.Set(stored);
}

}  // namespace

void DecideServer() {
  param::Bool_Enter.Set(true);
  RecallStoredServer();
  Decide(kOnEntry, VisibleServers());
}

void DecideServerAgain() {
  RecallStoredServer();
  if (global::ConnectInGame.Bool()) SendMessageToUI(UI_AUTOMATIC_CONNECTION);
  Decide(kOnSecondDecision, VisibleServers());
  SendMessageToUI(UI_SERVER_DECIDED);
}

void ListServers() {
  param::Bool_Enter.Set(false);
  SendServerList(VisibleServers());
}

void LabelDefaultServer() {
  if (!isNeedSignLogin()) return;
  if (!global::ConnectInGame.Bool() && global::Current_Area.String().empty()) {
    const TextList servers = VisibleServers();
    if (servers.size() == 1) SetStorageKeyValue(kStoredServerKey, servers.front());
    if (Contains(servers, StoredServer())) LabelServer(StoredServer());
  }
  SendMessageToUI(UI_DEFAULT_SERVER_LABELLED);
}

void ConnectChosenServer() {
  ConnectServerByKey(param::Code.String());
  global::Current_Area.Set(param::Code.Get());
}

void ConnectAnyServer() { ConnectServerByKey(""); }

}  // namespace sortie::login
