// Two raid stages, 11 and 21, a simulation copy of the first, and a formation of two cards.
#pragma once

#include "kit/forms.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/host_test.h"

namespace sortie::headless::raid {

inline const std::string kScreen = "Main_InterfaceForm_assaultBG";
inline const std::string kControls = kScreen + "_Blackditu";
inline const std::string kGrid = kControls + "gundongkuang";
inline const std::string kAssault = kControls + "_assault_fromBG";
inline const std::string kPanel = kControls + "_assaultditu";
inline const std::string kCheck = kScreen + "_CheckBG";
inline const std::string kHolder = kCheck + "_botton_border";
inline const std::string kBackground = kHolder + "found_background";
// The trailing space is part of the node's name; names built on kCard are not found without it.
inline const std::string kCard = kBackground + "found_bottom_border ";
inline const std::string kStrip = "_TheSpecificChoiceofAmmunition_Bottom";
inline constexpr Text kDummyButton = "btn_guanka_dummybattle";

class RaidTest : public HostTest {
 protected:
  // Style 5005 decides by mode which chapters get cells. It names B_EXPANSION before A_EXPANSION,
  // yet chapter 1 fills the first cell. Level 31 shares field 4 with level 11, but the mode of its
  // chapter is not in the style, so it has no cell.
  RaidTest()
      : HostTest({"invoke", "card", "ui/AssaultUI"}, R"({
    "pictures": {"*": [80000, 60000], "kjtx-001": [290000, 470000], "kjtx-029": [280000, 490000],
                 "jddt-035": [560000, 90000], "kjtx-007": [20000, 20000], "kjtx-008": [22000, 20000]},
    "system": {"account": "1001"}, "storage": {"AREA_CODE": "A1"},
    "crafts": {"1": {"level": 12}},
    "chapters": {"1": {"mode": "A_EXPANSION", "name": "Marsh", "title": "One", "background": "marsh", "levels": [11]},
                 "2": {"mode": "B_EXPANSION", "name": "Ridge", "title": "Two", "levels": [21]},
                 "3": {"mode": "_SIM_A_EXPANSION", "title": "Drill", "levels": [31]}},
    "levels": {"11": {"field": 4}, "21": {}, "31": {"field": 4}},
    "quests": {"11": {"tags": [500]}, "70": {"tags": [7], "progress": 12}, "71": {"tags": [49], "progress": 3}},
    "styles": {"5005": {"tags": [5005], "items": [{"mode": "VOL_TEXT", "filter": "B_EXPANSION"},
                        {"mode": "VOL_TEXT", "filter": "A_EXPANSION"}, {"mode": "STORY", "picture": "story"}]}},
    "cards": {"101": {"rarity": 2, "owned": true, "traits": {"11": 8, "12": 2}},
              "102": {"rarity": 3, "owned": true, "traits": {"11": -3, "12": 4}}},
    "formations": {"2": {"cards": [101, 102]}},
    "texts": {"AssaultText007": "none", "AssaultText008": "refused", "RichSuccess": "+{1}",
              "RichFailure": "-{1}", "RichAddedFail": "!{1}"}})") {}

  static void OpenScreen(const Params& params = {}) {
    CreateMainForms();
    Send(UI_OPEN_RAID_SCREEN, params);
  }
  // The number is the place in the grid, not the level: Stage(1) holds level 11 and Stage(2) level
  // 21.
  static std::string Stage(Id number) { return Concat(kGrid, "bottom", number); }

  // These change stage 11.
  static void SetStage(Text keys) { World(Concat(R"({"levels": {"11": {)", keys, "}}}")); }
  // A list given to World replaces the old one, so 500 is repeated here to keep the link that
  // Require needs. The tags must not be empty, or the list would end in a comma.
  static void TagStage(Text tags) {
    World(Concat(R"({"quests": {"11": {"tags": [500, )", tags, "]}}}"));
  }
  // Reaches stage 11 through tag 500, which quest 11 carries in the fixture's world.
  static void Require(Text items) {
    World(Concat(R"({"styles": {"500": {"tags": [500], "items": [)", items, "]}}}"));
  }
  // The number at the end of the code is the sum asked of the formation: CY_LL_7 is unmet by the
  // fixture's 2 + 4 in trait 12.
  static std::string Talent(Text code) {
    return Concat(R"({"mode": "RAID_XQ", "text": "talent", "filter": ")", code, R"("})");
  }
  static void SetTone(Card card, double tone) {
    World(Concat(R"({"cards": {")", card, R"(": {"tone": )", tone, "}}}"));
  }

  // Reads the event bound to a click without sending it, so a test can check the binding and leave
  // the screen as it is.
  static MouseEventId ClickEvent(Text node) { return Look(node).events.at(kClick); }
  static std::vector<double> Tint(Text node) {
    return {Look(node).red, Look(node).green, Look(node).blue};
  }
};

}  // namespace sortie::headless::raid
