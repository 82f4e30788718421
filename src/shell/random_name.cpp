#include "shell/random_name.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "host/texts.h"

namespace sortie::shell {
namespace {

// Eight Chinese characters.
constexpr std::size_t kMaxNameBytes = 3 * 8;

std::size_t ShortestLength(const TextList& entries) {
  return entries.empty() ? 0 : std::ranges::min(entries, {}, &std::string::size).size();
}

std::string NameFromTable(const Table& group, Text mid) {
  return get_name_by_group(
      {ArgumentAs<TextList>(group.Field("prefix")), ArgumentAs<TextList>(group.Field("suffix"))},
      mid);
}

}  // namespace

std::string get_name_by_group(const NameGroup& group, Text mid) {
  if (ShortestLength(group.prefix) + mid.size() + ShortestLength(group.suffix) > kMaxNameBytes)
    return "";
  while (true) {
    const std::string prefix = PickRandom(group.prefix);
    const std::string suffix = PickRandom(group.suffix);
    const std::string name = Concat(prefix, mid, suffix);
    if (name.size() <= kMaxNameBytes) return name;
    CommonLog(Concat("name too long: ", name));
  }
}

std::string getRandomPlayerName() {
  const NameGroup group = BuildNameGroup(ToId(random(1, kNameGroupCount)));
  return get_name_by_group(group, group.mid);
}

std::string getRandomPlayerNameWithLanguageCode(Text) { return getRandomPlayerName(); }

Functions RandomNameFunctions() {
  static constexpr Function kFunctions[] = {
      Callable<NameFromTable>("get_name_by_group"),
      Callable<getRandomPlayerName>("getRandomPlayerName"),
      Callable<getRandomPlayerNameWithLanguageCode>("getRandomPlayerNameWithLanguageCode"),
  };
  return kFunctions;
}

}  // namespace sortie::shell
