/*
 * Looks up the client text for the last error, falling back to its code.
 */
#include "kit/error_text.h"

#include "base/text.h"
#include "host/texts.h"

namespace sortie {

std::string LastErrorText(Text key_prefix) {
  const std::string code = GetLastErrorString();
  const std::string text = GetClientShow(key_prefix + code);
  return text.empty() ? code : text;
}

}  // namespace sortie
