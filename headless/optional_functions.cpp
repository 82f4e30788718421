#include "host/optional.h"

namespace sortie::host {

const OptionalFunctions& GetOptionalFunctions() {
  static constexpr OptionalFunctions kNone;
  return kNone;
}

}  // namespace sortie::host
