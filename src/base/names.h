// Taking apart and putting together the names of skills, players, pictures and client texts.
#pragma once

#include "host/types.h"

namespace sortie {

// What stands between the parts of a foreign name.
inline constexpr Text kMiddleDot = "·";

// The name without any capital I, V or X.
std::string get_nake_name(Text name);
// 1 to 10 when the name's first run of capitals is such a roman numeral, else 0.
Id get_skill_level(Text name);
// The part before the first middle dot.
std::string get_player_first_name(Text name);

// The tag of a picture's grey variant.
std::string ResourceGrayCovert(Text picture);
// The client text of "<prefix>_<key>", or that of the plain key when there is none.
std::string GetClientShowPrefixPrior(Text key, const TextList& params, Text prefix);

}  // namespace sortie
