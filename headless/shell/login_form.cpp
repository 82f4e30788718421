// The login screen's own course, for a world that asks for it: the pack check, the server, a form
// for name and password, and a button that enters the game. It makes no account and no role.
#include "headless/commands/answers.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/scene/scene.h"
#include "kit/forms.h"
#include "protocol/shell_events.h"
#include "protocol/ui_messages.h"

namespace sortie::headless {
namespace {

// Ids of this host's own, which no module listens to.
constexpr MouseEventId kLogInClicked{990001};
constexpr MouseEventId kEnterClicked{990002};

constexpr Text kForm = "LoginForm";
constexpr Text kNameBox = "LoginForm_Name";
constexpr Text kPasswordBox = "LoginForm_Password";
constexpr Text kPlate = "login-plate";

struct LoginForm {
  bool wanted = false;
};

const WorldSection kWanted("login_form",
                           [](Input wanted) { wanted.Read(Service<LoginForm>().wanted); });

bool Wanted() { return Service<LoginForm>().wanted; }

void PlaceInRow(const Node& node, int row) { node.Pos(ScreenWidth() / 2, 440000 - row * 120000); }

void OfferButton(Text name, Text caption, MouseEventId clicked) {
  PlaceInRow(Button(0, name, kForm, kPlate, caption, 24).OnClick(clicked), 2);
}

void AskForAccount(const Event&) {
  if (!Wanted()) return;
  Backdrop(kForm, kRootLayer, kClearColour, 0);
  int row = 0;
  for (const Text box : {kNameBox, kPasswordBox}) {
    Service<Scene>().Create(box, kForm, "input");
    PlaceInRow(Node(box), row++);
  }
  OfferButton("LoginForm_LogIn", "Log in", kLogInClicked);
}

std::string TakeTextOf(Text box) {
  SceneNode* input = Service<Scene>().Find(box);
  return input ? std::exchange(input->text, {}) : "";
}

void LogIn(const Event&) {
  Announce(Select(LOGIN_WITH_ACCOUNT),
           {{"UserName", TakeTextOf(kNameBox)}, {"Code", TakeTextOf(kPasswordBox)}});
}

void OfferEntry(const Event&) {
  if (!Wanted()) return;
  Backdrop(kForm, kRootLayer, kClearColour, 0);
  OfferButton("LoginForm_Enter", "Enter", kEnterClicked);
}

template <auto kRequest>
void GoOnWith(const Event&) {
  if (Wanted()) Announce(Select(kRequest));
}

const Reaction kCheckPacks(Select(HINT_SYSTEM_PREPARED), GoOnWith<HINT_CHECK_PACKS>);
const Reaction kConnect(Select(UI_PACK_CHECK_OVER), GoOnWith<LOGIN_DECIDE_SERVER>);
const Reaction kAsk(Select(UI_SERVER_CONNECTED), AskForAccount);
const Reaction kLogIn(Select(kLogInClicked), LogIn);
const Reaction kOffer(Select(UI_PLAYER_DATA_LOADED), OfferEntry);
const Reaction kEnter(Select(kEnterClicked), GoOnWith<LOGIN_ENTER_GAME>);
const Reaction kLeave(Select(UI_GAME_ENTERED), [](const Event&) {
  if (Node(kForm).Exists()) Node(kForm).Remove();
});

}  // namespace
}  // namespace sortie::headless
