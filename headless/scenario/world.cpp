/*
 * Loads a world by handing its sections to readers that registered themselves under the section's
 * key. Load first follows the includes, which call Load again for their files, and then reads the
 * sections of its own file. A file can therefore adjust what its includes have set up. The list of
 * open files travels down the recursion to stop circular includes.
 */
#include "headless/scenario/world.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "base/lists.h"
#include "base/text.h"
#include "headless/text_map.h"

namespace sortie::headless {
namespace {

namespace fs = std::filesystem;

std::map<Text, void (*)(Input)>& Sections() {
  static std::map<Text, void (*)(Input)> sections;
  return sections;
}

void Load(const Input& world, const TextList& open_files);

void Include(const Input& name, const TextList& open_files) {
  std::error_code error;
  // Names are relative to the folder of the file that includes them, not to the working directory.
  const fs::path path = (fs::path(name.File()).parent_path() / name.String()).lexically_normal();
  if (!fs::exists(path, error)) name.Fail("cannot find " + path.string());
  for (const std::string& file :
       fs::is_directory(path, error) ? JsonFilesIn(path) : TextList{path}) {
    // Each file gets its own copy of the chain, so two files may both include a third; only a file
    // found again further down its own chain fails. The starting file is not in the chain: if a
    // includes b and b includes a, the failure comes when b turns up again.
    TextList chain = open_files;
    // Brings different spellings of one path to the same form, which the comparison below relies
    // on.
    chain.push_back(fs::weakly_canonical(file, error));
    if (Contains(open_files, chain.back())) name.Fail(file + " includes itself");
    Load(Input::FromFile(file), chain);
  }
}

void Load(const Input& world, const TextList& open_files) {
  if (const auto includes = world.Find("include")) {
    for (const Input& name : includes->Items()) Include(name, open_files);
  }
  for (const Input& section : world.Members()) {
    if (section.Key() == "include") continue;
    const auto read = ValueOr(Sections(), section.Key());
    if (!read) section.Fail("unknown key");
    read(section);
    section.RejectUnknownKeys();
  }
}

// Lets a world carry a remark; without this section the key would be rejected as unknown.
const WorldSection kAbout("about", [](Input remark) { remark.String(); });

}  // namespace

WorldSection::WorldSection(Text key, void (*read)(Input)) {
  if (!Sections().emplace(key, read).second)
    throw std::logic_error(Concat("two world sections are called ", key));
}

void LoadWorld(const Input& world) { Load(world, {}); }

TextList JsonFilesIn(const std::string& folder) {
  TextList files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified, and later files can change what earlier ones set, so sorting
  // keeps the result the same on every machine.
  std::ranges::sort(files);
  return files;
}

}  // namespace sortie::headless
