// The device, the application and who is playing.
#pragma once

#include "host/types.h"

namespace sortie::host {

Id GetSystemLanguageId();
std::string GetLanguageCode(Id language);
// Dotted parts, such as "1.2.30".
std::string GetSystemVersionCode();
// "" when there is none.
std::string GetSystemBulletin();

std::string GetCurrentAccountID();
std::string GetRoleName();

}  // namespace sortie::host
