/*
 * Builds a toast from a looked-up text and the error string current at the call.
 */
#include "relay/forward.h"

#include "base/text.h"
#include "host/errors.h"
#include "host/texts.h"
#include "kit/requests.h"

namespace sortie::relay {

void ToastWithErrorCode(Text key, Text separator) {
  ShowToastAtOnce(Concat(GetClientShow(key), separator, GetLastErrorString()));
}

}  // namespace sortie::relay
