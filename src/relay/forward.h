// The two things that a relay does: hand a screen's command to the host, and tell the screens what
// the host reports. Nothing is checked on the way; a missing param goes on as the empty box.
#pragma once

#include "base/keys.h"
#include "host/messages.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"

namespace sortie::relay {

// Calls a host command with the ids in these message params.
template <auto kCommand, const MessageKey&... kArguments>
void Call() {
  kCommand(kArguments.Int()...);
}

// Sends these messages, in order, with the outgoing params as they stand.
template <UiMessageId... kMessages>
void Tell() {
  (SendMessageToUI(kMessages), ...);
}

// The client text of `key`, with the code of the last failure behind it.
void ToastWithErrorCode(Text key, Text separator);

}  // namespace sortie::relay
