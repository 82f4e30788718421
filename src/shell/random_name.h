// The module file ruleFunction/RandomName, which the login modules load: names for a new role.
#pragma once

#include "base/callable.h"

namespace sortie::shell {

// A name is one prefix, the joining text and one suffix.
struct NameGroup {
  TextList prefix;
  TextList suffix;
  Text mid;
};

inline constexpr Id kNameGroupCount = 8;
// `number` is from 1 to kNameGroupCount.
NameGroup BuildNameGroup(Id number);

// At most 24 bytes; "" for a group in which no pair is short enough.
std::string get_name_by_group(const NameGroup& group, Text mid);
std::string getRandomPlayerName();
// Every language draws from the same groups.
std::string getRandomPlayerNameWithLanguageCode(Text language);

// The last three, for the host to call by name.
Functions RandomNameFunctions();

}  // namespace sortie::shell
