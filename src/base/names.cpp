/*
 * Works on names byte by byte, cutting them at capitals or the middle dot, and forms the longer
 * keys and tags by plain joining.
 */
#include "base/names.h"

#include "base/lists.h"
#include "base/text.h"
#include "host/texts.h"

namespace sortie {

std::string get_nake_name(Text name) {
  std::string bare(name);
  std::erase_if(bare, [](char letter) { return Contains(Text("IVX"), letter); });
  return bare;
}

Id get_skill_level(Text name) {
  constexpr Text kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr Text kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
  const std::size_t start = name.find_first_of(kCapitals);
  if (start == Text::npos) return 0;
  // Only the first run of capitals counts: "abc IV" is cut to "IV" and gives 4, while "Abc IV" is
  // cut to "A" and gives 0.
  name.remove_prefix(start);
  return PositionOf(kNumerals, name.substr(0, name.find_first_not_of(kCapitals)));
}

std::string get_player_first_name(Text name) {
  return std::string(name.substr(0, name.find(kMiddleDot)));
}

std::string ResourceGrayCovert(Text picture) { return StringAppend(picture, "_blk"); }

std::string GetClientShowPrefixPrior(Text key, const TextList& params, Text prefix) {
  // An empty result counts as no text, so the plain key is then looked up with the same
  // parameters.
  const std::string preferred = GetClientShow(Concat(prefix, "_", key), params);
  return preferred.empty() ? GetClientShow(key, params) : preferred;
}

}  // namespace sortie
