// The client's login screen, with a player who agrees to every download. It does not retry one that
// failed, and never reads Error_Str, which stays in the messages long after a failure.
#include "base/lists.h"
#include "headless/event.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/shell/downloads.h"
#include "host/accounts.h"
#include "host/params.h"
#include "protocol/shell_events.h"
#include "protocol/ui_messages.h"

namespace sortie::headless {
namespace {

struct LoginScreen {
  bool answers = true;
};

const WorldSection kLoginScreen("login_screen", [](Input answers) {
  answers.Read(Service<LoginScreen>().answers);
});

void Answer(HintEventId hint, const Params& params = {}) {
  if (Service<LoginScreen>().answers) Post({Select(hint), params});
}

const Reaction kConfirm(Select(UI_CONFIRM_STARTUP_PACK),
                        [](const Event&) { Answer(HINT_OFFER_CURRENT_PACK); });
const Reaction kConfirmAlternative(Select(UI_ALTERNATIVE_PACK_DUE),
                                   [](const Event&) { Answer(HINT_OFFER_ALTERNATIVE_PACK); });
const Reaction kStartOver(Select(UI_RESTART_LOGIN_SCREEN),
                          [](const Event&) { Answer(HINT_CHECK_PACKS); });

// The list that comes in the middle of a download is only for show.
const Reaction kAccept(Select(UI_PACKS_OFFERED), [](const Event& offer) {
  if (ManifestJustArrived()) return;
  Answer(HINT_FETCH_PACK, {{"Resource_Str", First(offer.params["Resource_List"].List())}});
});

// The layer stores only a sole server, so without this a reconnection could reach an older one.
const Reaction kRememberChoice(Select(LOGIN_SERVER_CHOSEN), [](const Event& choice) {
  const std::string server = choice.params["Code"].String();
  if (Service<LoginScreen>().answers && Contains(listLoginServerKey(), server))
    SetStorageKeyValue("AREA_CODE", server);
});

}  // namespace
}  // namespace sortie::headless
