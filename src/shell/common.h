// What the modules of the login and resource shell share.
#pragma once

#include "base/module.h"
#include "host/messages.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/shell_events.h"
#include "protocol/ui_messages.h"

namespace sortie::shell {

constexpr Occasion Login(LoginEventId id) {
  return On<TriggerRegisterEvLoginCustomEventIdEvent>(id);
}
constexpr Occasion Hint(HintEventId id) { return On<TriggerRegisterEvHintCustomEventIdEvent>(id); }

std::string DeviceLanguage();
// Whether the device's language code is among these, which are joined by ",".
bool ListsDeviceLanguage(Text codes);

}  // namespace sortie::shell
