#pragma once

#include <map>

#include "host/types.h"

namespace sortie::headless {

// The device, the application and who is playing.
struct System {
  Id language = 0;
  std::map<Id, std::string> language_codes;
  std::string version = "1.0.0";
  std::string bulletin;
  std::string account;
  std::string role;
};

}  // namespace sortie::headless
