// A small base: one building on each of the plots 1 to 4, and both generators.
#pragma once

#include "headless/scene/player_input.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/host_test.h"

namespace sortie::headless {

// No relay is loaded, so commands change nothing.
class BaseScreenTest : public HostTest {
 protected:
  // The value becomes part of the node names, so the numbering has to start at 1 and follow the
  // plots in order: kMint is 2, and its building node ends in _Stiucture2.
  enum Plot { kHostPlot = 1, kMint, kWorks, kPort, kFactory, kAirfield };

  // Rules 101 and 301 each cost 100 of fund 1, exactly the amount held, so lowering that amount
  // makes both too expensive. The 15 units of fund 9, at 10 seconds each, cover 150 of the 600
  // seconds of rule 301. HOST and TREE share sub_tag 11, the tag of craft 18501.
  BaseScreenTest()
      : HostTest({"invoke", "ui/BuildingUI"}, R"({
    "screen": [1000000, 600000],
    "pictures": {"*": [100000, 80000], "tm-001": [0, 0], "gjd-025": [200000, 150000], "dj-001": [500000, 450000]},
    "assistant": {"4": {"41210": ["FINISH"]}},
    "styles": {"358001": {"items": [
      {"mode": "HOST", "sub_tag": 11, "position": [500, 300]}, {"mode": "SILVER_FACTORY", "sub_tag": 12, "position": [200, 400]},
      {"mode": "LUCKY_FACTORY", "sub_tag": 13}, {"mode": "RANDOM_STORE", "sub_tag": 14}, {"mode": "RANDOM_GENERATOR", "sub_tag": 15},
      {"mode": "AIRCRAFT_RANDOM_GENERATOR", "sub_tag": 16}, {"mode": "TREE", "sub_tag": 11}]}},
    "crafts": {
      "18501": {"tags": [11], "name": "Command", "icon": "host", "level": 1, "upgrades": [100, 101]},
      "18503": {"tags": [12], "name": "Mint", "icon": "mint", "description": "Coins.", "level": 1, "upgrades": [300, 301],
                "stores": [1], "properties": {"71": [500, 800], "72": [60, 90]}},
      "18506": {"tags": [13], "icon": "hall", "level": 1}, "18505": {"tags": [14], "icon": "hall", "level": 1, "upgrades": [500, 501]},
      "18508": {"tags": [15], "level": 1}, "18509": {"tags": [16], "icon": "hall", "level": 1}},
    "rules": {"101": {"costs": [{"fund": 1, "value": 100}]}, "900": {"achievement": "INVISIBLE", "name": "PLAY_AIRCRAFT"},
              "301": {"seconds": 600, "costs": [{"fund": 1, "value": 100}], "accelerators": [1, 2, 3]}},
    "accelerators": {"1": {}, "2": {"longest": 1}, "3": {"fund": 9, "seconds_per_unit": 10}},
    "funds": {"1": {"name": "Silver", "picture": "silver", "amount": 100, "bound": 1000, "diamond_price": 0.5, "bound_property": 71, "speed_property": 72},
              "9": {"name": "Tools", "picture": "tools", "amount": 15, "bound": 99, "diamond_price": 2},
              "1000": {"name": "Diamonds", "picture": "diamond", "amount": 3, "bound": 99}},
    "texts": {"TimeText003": "{1} min", "TimeText007": "{1}m", "TimeText008": "{1}s", "HelpInfo005": "Base",
      "BaseText002": " Lv{1}", "BaseLevelUp002": "{1} to {2}", "BaseLevelUp003": "Build {1}", "BaseLevelUp004": "No {1}",
      "BaseLevelUp006": "Finish", "BaseLevelUp016": "to", "BaseLevelUp009": "Needs [{2}] at [{1}]", "BaseLevelUp010": " cap",
      "BaseLevelUp011": "First", "BaseLevelUp012": "Other", "BaseLevelUp013": "Parts", "BaseLevelUp014": "h",
      "BaseCheck001": "[store]", "BaseCheck002": "[room]", "BaseError001": "Nothing", "CityHint001": "{1} full", "CityInfo001": "Parts",
      "BuildingYinbi001": "Silver", "DajianInfo010": "Done", "DajianInfo012": "Idle", "LackMoneyInfo001": "Buy {1}",
      "LackMoneyInfo002": "{1} {2} short", "LackMoneyInfo006": "No room for {1} {2}", "LackMoneyInfo007": "Busy"}})") {
  }

  static constexpr Text kLayer = "Main_InterfaceForm_BaseConstructionsMaskBG";
  // Joins the pieces without separators, so part and child bring their own underscores: part
  // "_Stiucture", plot 2 and child "_Name" end in "_BaseMap_Stiucture2_Name".
  static std::string OnMap(Text part, int plot, Text child = "") {
    return Concat(kLayer, "_BaseConstructionsBottom_BaseMap", part, plot, child);
  }
  static std::string Building(int plot, Text child = "") {
    return OnMap("_Stiucture", plot, child);
  }
  // The touch area is a node of its own beside the building, not a child of it, so clicks go here
  // and looks go to Building().
  static std::string TouchArea(int plot) { return OnMap("_StiuctureButton", plot); }
  // Hangs on the layer and not on the map, so its name has no plot number; an empty button names
  // the ring itself.
  static std::string Ring(Text button = "") { return Concat(kLayer, "_CurrentBase", button); }

  // The interface nodes must be placed before the message is sent, because the names of the layer
  // and its children continue that of Main_InterfaceForm.
  static void OpenMap() {
    Steps(
        R"([{"place": "Main_InterfaceForm", "parent": "root"}, {"place": "Main_InterfaceForm_Junior", "parent": "bottom"},
              {"place": "Main_InterfaceForm_Senior", "parent": "middle"}])");
    Send(MOUSE_OPEN_BASE_SCREEN);
  }
  // Opens the map in a changed world and taps the building.
  static void Tap(int plot, Text world = "{}") {
    // The world changes before the map opens, so the map is built from the new values.
    World(world);
    OpenMap();
    Click(TouchArea(plot));
  }
  // Switches the dormant trigger on and the live one off, so that the two do not both answer the
  // same event. The order of the arguments matters.
  static void UseOlder(int dormant, int live) {
    SwitchTrigger("ui/BuildingUI", dormant);
    SwitchTrigger("ui/BuildingUI", live, false);
  }

  // A reference to the service's own list and not a copy, so it shows later changes too.
  static const TextList& BackStack() { return Service<BackKey>().stack; }
  // Meant for a test in which exactly one toast has appeared.
  static Box Toast() { return Only(Events(UI_SHOW_TOAST)).params["Client_Hint"]; }
  // The messages to the interface so far, in order.
  static IdList Messages() {
    IdList ids;
    for (const Entry& entry : Service<Timeline>().Entries()) {
      const Id id = entry.event.values[0];
      // Rebuilds the selector from the first value and compares the whole event, which leaves out
      // other kinds of event that merely begin with the same number. Repeated messages stay in the
      // list.
      if (entry.kind == Entry::kEvent && entry.event == Select(UiMessageId{id})) ids.push_back(id);
    }
    return ids;
  }
};

}  // namespace sortie::headless
