// A harbour whose free refresh is cooling down, with the real city relay behind it.
#pragma once

#include "base/lists.h"
#include "headless/scene/player_input.h"
#include "kit/forms.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/host_test.h"

namespace sortie::headless {

// Base for the harbour tests: the constructor builds the world and its forms, Offer adds goods,
// Enter opens the shop, and the remaining helpers read back nodes, orders and the back stack.
class HarbourTest : public HostTest {
 protected:
  // Being inline, these can be defined in a header that several tests include. kItemPopup must
  // stay above kItemCard, which is built from it during initialisation.
  static inline const std::string kShop = "Main_InterfaceForm_Junior_jungangshop";
  static inline const std::string kCardPopup = "Main_InterfaceForm_Senior_ShopTankTeamBG";
  static inline const std::string kItemPopup = "Main_InterfaceForm_Senior_ItemTankShopBG";
  static inline const std::string kItemCard = kItemPopup + "_MaskBG_ItemClickBottom1";
  static constexpr Text kModule = "ui/BuildingUI";

  // These are award lists, ready to be passed to Offer as they are.
  static constexpr Text kRoleCard = R"([{"card": 61}])";
  static constexpr Text kExperienceCard = R"([{"card": 69}])";
  static constexpr Text kItem = R"([{"fund": 41, "value": 3}, {"fund": 49}])";
  // Craft 18505 is the harbour itself in the world below, so this award raises the harbour and is
  // not an item.
  static constexpr Text kExperience = R"([{"craft": 18505, "value": 1}])";

  // Tag 77 on rule 10 is the same one that Offer gives to its cooldowns, so the two must change
  // together. The 100 silver is also the default price in the preview tests, which count on it
  // being just enough.
  HarbourTest()
      : HostTest({"invoke", "city", std::string(kModule)}, R"({
    "pictures": {"*": [100000, 100000]},
    "crafts": {"18505": {"name": "Harbour", "level": 2, "max_level": 9, "level_exp": 99, "rules": [10]}},
    "rules": {"10": {"tags": [500, 77], "costs": [{"cooldown": 1}]}},
    "cooldowns": {"1": {"seconds": 7200, "left": 7200}},
    "funds": {
      "1": {"name": "Silver", "picture": "silver", "amount": 100, "bound": 500},
      "8": {"name": "Fuel", "picture": "fuel", "amount": 3, "bound": 50},
      "41": {"name": "Sights", "description": "Clear.", "type": 5, "amount": 2, "tags": [90, 4100],
             "picture": {"5": "sights-icon", "9": "sights-large"}},
      "49": {"tags": [85]}},
    "styles": {"4100": {"tags": [4100], "items": [
      {"mode": "EQULEVEL", "ratio": 1}, {"mode": "EQULEVEL", "ratio": 3}, {"mode": "EQUTYPE", "picture": "optics"}]}},
    "cards": {"61": {"name": "Bramble", "race": 1, "rarity": 3, "nation": 1},
              "69": {"name": "Manual", "deploy_tag": 3, "absorb_exp": 500, "nation": 1}},
    "models": {"61": {"style": [{"mode": "Head_Square", "picture": "head-61"}, {"mode": "SIDE_MINI", "picture": "mini-61"}]},
               "69": {"style": [{"mode": "Head_Square", "picture": "head-69"}]}},
    "races": {"1": {"picture": "race-1", "style": [{"mode": "CLASS_SMALL_ICON", "picture": "class-1"}]}},
    "nations": {"1": {"picture": "flag"}},
    "rarities": {"3": {"picture": "rank-3"}},
    "texts": {"TimeText006": "{1}h", "TimeText007": "{1}m", "TimeText008": "{1}s", "ShopTank001": "Buy {1}",
              "ShopTank002": "Slot {1}", "ShopTank003": "{2} {1}", "NavalPort005": "Level {1}",
              "NavalPort009": "Refreshed", "NavalPort014": " XP", "NavalPort021": "Mark one"}})") {
    CreateMainForms();
  }

  void Restart() {
    HostTest::Restart();
    CreateMainForms();
  }

  // Puts rule 100 + `number` on offer. It costs `price` of `fund` and can be bought once.
  static void Offer(Id number, Text awards, double price, Fund fund = 1) {
    // Offer(1, ...) creates rule 101, offered by cooldown 201 with 9000 seconds left. The rule
    // also costs cooldown 301, which is what limits it to one purchase. Numbers must stay below
    // 100, or the ids of rules and cooldowns from different offers would overlap.
    World(Concat(R"({"cooldowns": {")", 200 + number, R"(": {"tags": [77], "left": 9000}, ")",
                 300 + number, R"(": {"seconds": 9000}}, "rules": {")", 100 + number,
                 R"(": {"tags": [20], "offered_by": [)", 200 + number, R"(], "awards": )", awards,
                 R"(, "costs": [{"fund": )", fund, R"(, "value": )", price, R"(}, {"cooldown": )",
                 300 + number, "}]}}}"));
  }

  static void Enter() { ClickNew(MOUSE_OPEN_HARBOUR_SHOP); }

  static std::string Cell(Id number) {
    return Concat(kShop, "_TheSpecificChoiceofAmmunition_Bottomwupingbottom_", number);
  }

  // Gives the rules in the order they were sent, so a test can check both how many orders went out
  // and which.
  static IdList Orders() {
    IdList rules;
    for (const Entry& order : Events(CITY_CREATE_PRODUCE_LINE))
      rules.push_back(order.params["ProduceLine"].Int());
    return rules;
  }

  // A node without a click gives MOUSE_NONE, where a plain lookup with at() would throw.
  static Id ClickOf(Text node) {
    const auto& events = Look(node).events;
    return events.contains(kClick) ? events.at(kClick) : MOUSE_NONE;
  }

  // Returns a reference to the live stack, so a kept result would change with later clicks.
  static const TextList& BackStack() { return Service<BackKey>().stack; }
};

}  // namespace sortie::headless
