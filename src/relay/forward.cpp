#include "relay/forward.h"

#include "base/text.h"
#include "host/errors.h"
#include "host/texts.h"

namespace sortie::relay {

void Toast(Text text) {
  param::Client_Hint.Set(text);
  param::time.Set(3000);
  SendMessageToUI(UI_SHOW_TOAST);
}

void ToastWithErrorCode(Text key, Text separator) {
  Toast(Concat(GetClientShow(key), separator, GetLastErrorString()));
}

}  // namespace sortie::relay
