// A server decision is a table: the first row that fits the situation gives the steps to take.
#pragma once

#include <array>
#include <span>

#include "host/types.h"

namespace sortie::login {

// What a row can ask for. It fits when all its conditions hold.
enum Condition {
  kOtherwise = 0,
  kAccountBuild = 1 << 0,
  kSignedBuild = 1 << 1,
  kInGame = 1 << 2,
  kOutsideGame = 1 << 3,
  kNoServer = 1 << 4,
  kOneServer = 1 << 5,
  kNoCurrent = 1 << 6,
  kHasCurrent = 1 << 7,
  // False after a connection was lost before the game was entered.
  kMayReconnect = 1 << 8,
};

// "The server" is the current one or, while there is none, the first of the list.
enum Step {
  kDone,
  kStore,
  kLabel,
  kConnect,
  kConnectStored,
  kConnectAny,
  kMakeCurrent,
  kAllowReconnect,
  kList,
  kListWithoutDescriptions,
  kTellSkipped,
  kTellDecided,
};

struct Row {
  int conditions;
  std::array<Step, 6> steps;
};

void Decide(std::span<const Row> table, const TextList& servers);

TextList VisibleServers();
std::string StoredServer();
// Sets what the login screen shows for the current server.
void LabelServer(Text server);
void SendServerList(const TextList& servers, bool with_descriptions = true);

}  // namespace sortie::login
