// What the modules of the login and resource shell share.
#pragma once

#include "base/module.h"
#include "host/messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/shell_events.h"
#include "protocol/ui_messages.h"

namespace sortie::shell {

constexpr Occasion Login(LoginEventId id) {
  return On<TriggerRegisterEvLoginCustomEventIdEvent>(id);
}
constexpr Occasion Hint(HintEventId id) { return On<TriggerRegisterEvHintCustomEventIdEvent>(id); }

// The storage key of the remembered server.
inline constexpr Text kStoredServerKey = "AREA_CODE";

std::string DeviceLanguage();
// Whether the device's language code is among these, which are joined by ",".
bool ListsDeviceLanguage(Text codes);

}  // namespace sortie::shell
