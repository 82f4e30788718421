// The events of the login and resource shell.
#pragma once

#include "host/types.h"

namespace sortie::host {

enum LoginEventId : Id {};

enum HintEventId : Id {};

}  // namespace sortie::host
