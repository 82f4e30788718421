#include "headless/shell/secrets.h"

#include "base/lists.h"
#include "host/accounts.h"
#include "protocol/shell_events.h"

namespace sortie::headless {

// Outgoing params are never emptied, so a secret can ride on any later message of its sender.
Params WithoutSecrets(const Event& event) {
  Params shown = event.params;
  if (shown.Has("realgid")) shown.Set("realgid", kHidden);
  if (shown.Has("Code")) {
    const bool names_server = event.selector == Select(LOGIN_SERVER_CHOSEN) &&
                              Contains(listLoginServerKey(), shown["Code"].String());
    if (!names_server) shown.Set("Code", kHidden);
  }
  return shown;
}

}  // namespace sortie::headless
