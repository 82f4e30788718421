#include "shell/login/server_table.h"

#include "base/lists.h"
#include "base/text.h"
#include "host/accounts.h"
#include "host/texts.h"
#include "shell/common.h"

namespace sortie::login {
namespace {

int Situation(const TextList& servers) {
  int situation = isNeedSignLogin() ? kSignedBuild : kAccountBuild;
  situation |= global::ConnectInGame.Bool() ? kInGame : kOutsideGame;
  situation |= global::Current_Area.String().empty() ? kNoCurrent : kHasCurrent;
  if (servers.empty()) situation |= kNoServer;
  if (servers.size() == 1) situation |= kOneServer;
  if (global::BOOL_NEEDTO_SELECTSERVER.Bool()) situation |= kMayReconnect;
  return situation;
}

TextList Each(const TextList& servers, std::string (*describe)(Text server)) {
  TextList texts;
  for (const std::string& server : servers) texts.push_back(describe(server));
  return texts;
}

void Take(Step step, Text server, const TextList& servers) {
  switch (step) {
    case kDone:
      return;
    case kStore:
      return SetStorageKeyValue(kStoredServerKey, server);
    case kLabel:
      return LabelServer(server);
    case kConnect:
      return ConnectServerByKey(server);
    case kConnectStored:
      return ConnectServerByKey(StoredServer());
    case kConnectAny:
      return ConnectServerByKey("");
    case kMakeCurrent:
      return global::Current_Area.Set(server);
    case kAllowReconnect:
      return global::BOOL_NEEDTO_SELECTSERVER.Set(true);
    case kList:
      return SendServerList(servers);
    case kListWithoutDescriptions:
      return SendServerList(servers, false);
    case kTellSkipped:
      return SendMessageToUI(UI_SERVER_CHOICE_SKIPPED);
    case kTellDecided:
      return SendMessageToUI(UI_SERVER_DECIDED);
  }
}

}  // namespace

void Decide(std::span<const Row> table, const TextList& servers) {
  const int situation = Situation(servers);
  const std::string server =
      situation & kHasCurrent ? global::Current_Area.String() : First(servers);
  for (const Row& row : table) {
    if ((row.conditions & situation) != row.conditions) continue;
    for (Step step : row.steps) Take(step, server, servers);
    return;
  }
}

// The tester's switch only lists the hidden servers; whether they let anyone in is up to them.
TextList VisibleServers() {
  TextList servers = listLoginServerKey();
  if (GetStorageKeyValue("BACKDOOR_SERVER") == "ON") return servers;
  std::erase_if(servers, [](Text server) { return getLoginKeyServerDesc(server) == "hide"; });
  return servers;
}

std::string StoredServer() { return GetStorageKeyValue(kStoredServerKey); }

void LabelServer(Text server) {
  global::AREA_CURRENT_ZONE.Set(Concat("1", GetClientShow("SelectServer004")));
  global::AREA_CURRENT_NAME.Set(getLoginKeyServerName(server));
}

void SendServerList(const TextList& servers, bool with_descriptions) {
  param::Area_Code.Set(servers);
  param::Area_Name.Set(Each(servers, getLoginKeyServerName));
  if (with_descriptions) param::Area_Des.Set(Each(servers, getLoginKeyServerDesc));
  SendMessageToUI(UI_SERVER_LIST);
}

}  // namespace sortie::login
