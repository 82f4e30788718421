#include "shell/common.h"

#include "base/lists.h"
#include "base/text.h"
#include "host/system.h"

namespace sortie::shell {

std::string DeviceLanguage() { return GetLanguageCode(GetSystemLanguageId()); }

bool ListsDeviceLanguage(Text codes) { return Contains(StringToken(codes, ","), DeviceLanguage()); }

}  // namespace sortie::shell
