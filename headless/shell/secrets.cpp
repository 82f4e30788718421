#include "headless/shell/secrets.h"

#include <set>

#include "headless/host.h"
#include "protocol/shell_events.h"

namespace sortie::headless {
namespace {

struct TypedPasswords : std::set<std::string, std::less<>> {};

}  // namespace

// Outgoing params are never emptied, so a secret can ride on any later message of its sender.
Params WithoutSecrets(const Event& event) {
  Params shown = event.params;
  if (shown.Has("realgid")) shown.Set("realgid", kHidden);
  if (!shown.Has("Code")) return shown;

  const std::string code = shown["Code"].String();
  if (event.selector == Select(LOGIN_CREATE_ACCOUNT) ||
      event.selector == Select(LOGIN_WITH_ACCOUNT)) {
    Service<TypedPasswords>().insert(code);
  }
  shown.Set("Code", event.selector == Select(LOGIN_SERVER_CHOSEN) ? ShownServerKey(code) : kHidden);
  return shown;
}

Text ShownServerKey(Text key) {
  return !key.empty() && Service<TypedPasswords>().contains(key) ? kHidden : key;
}

}  // namespace sortie::headless
