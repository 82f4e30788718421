// A world is a JSON object of sections, each read by the service that it belongs to.
#pragma once

#include "headless/scenario/input.h"

namespace sortie::headless {

// Declared at namespace scope by the service. A section may be read many times, and changes what
// the earlier readings left.
struct WorldSection {
  WorldSection(Text key, void (*read)(Input section));
};

// Reads the files and folders under "include", then the world's own sections in their order.
void LoadWorld(const Input& world);

// The JSON files directly in a folder, by name.
TextList JsonFilesIn(const std::string& folder);

}  // namespace sortie::headless
