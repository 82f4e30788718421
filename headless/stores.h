// Global params, device storage and the per-player assistant data.
#pragma once

#include <map>

#include "headless/params.h"
#include "headless/text_map.h"

namespace sortie::headless {

struct Stores {
  using AssistantData = std::map<Id, std::map<Id, BoxList>>;

  TextMap<Box> globals;
  TextMap<std::string> storage;
  AssistantData assistant;
  // What would survive a restart.
  AssistantData committed_assistant;
  // The world's globals, which win over the modules' initial values.
  Params preset_globals;
};

}  // namespace sortie::headless
