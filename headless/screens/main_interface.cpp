// The client's main interface: the forms, and a menu that leads to the modules' screens.
#include "headless/event.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "kit/forms.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"

namespace sortie::headless {
namespace {

// The modules hide and show the menu by this name.
constexpr Text kMenu = "AboveBottomFrame";

struct MenuEntry {
  Text caption;
  MouseEventId opens;
};
constexpr MenuEntry kMenuEntries[] = {
    {"Base", MOUSE_OPEN_BASE_SCREEN},
    {"Harbour", MOUSE_OPEN_HARBOUR_SHOP},
    {"Raid", MOUSE_OPEN_RAID_SCREEN},
    {"Missions", MOUSE_OPEN_MISSION},
};

struct Player {
  bool in_game = false;
};

void BuildMainInterface() {
  CreateMainForms();
  Holder(0, kSeniorForm + "_BGImage", kSeniorForm);
  Holder(0, kSeniorForm + "_DropDownBT", kSeniorForm);
  const Node menu = Holder(0, kMenu, kMainForm).Pos(0, 60000);
  double x = 0;
  for (const MenuEntry& entry : kMenuEntries) {
    Button(0, Concat("Menu_", entry.caption), menu, "menu-plate", entry.caption, 24)
        .Pos(x += 140000, 0)
        .OnClick(entry.opens);
  }
}

const WorldSection kInGame("in_game",
                           [](Input in_game) { in_game.Read(Service<Player>().in_game); });

const AfterStart kStartInGame([] {
  if (Service<Player>().in_game) BuildMainInterface();
});

const Reaction kEnter(Select(UI_GAME_ENTERED), [](const Event&) { BuildMainInterface(); });

}  // namespace
}  // namespace sortie::headless
