#pragma once

#include <map>

#include "host/types.h"

namespace sortie::headless {

struct DataPackage {
  std::string name;
  std::string group = "force";
  Id status = 0;
  // The fields of the server's description and of the installed one.
  std::map<Id, std::string> remote, local;
  // How many of the next downloads break off.
  Id failures = 0;
};

// In the host's order.
struct DataPackages : std::vector<DataPackage> {
  // Null for a name that it lacks.
  DataPackage* Find(Text name);
};

}  // namespace sortie::headless
