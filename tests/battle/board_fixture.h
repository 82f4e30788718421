// A battle whose bases are the real ones, and a compact way to say where nodes should stand.
#pragma once

#include "protocol/globals.h"
#include "tests/support/battle_test.h"

namespace sortie::headless {

// The bottom row's homes are x = -115000, 107000 and 329000 at y = 5000; the top row's are
// x = 285000, 507000 and 729000 at y = 635000.
class BoardTest : public BattleTest {
 protected:
  BoardTest() : BattleTest({"CompetitionEffect", "CompetitionStatus", "invoke"}, kArt) {}

  // The timeline then starts empty, and TimesFromStart counts from here.
  void SetUpBoard() {
    RemoveBases();
    for (const FxMessageId step : {FX_BUILD_UNIT_BASES, FX_UNITS_MOVE_IN}) {
      Send(step);
      Settle();
    }
    ForgetTimeline();
    start_ = Now();
  }

  std::vector<Millis> TimesFromStart(const Entries& entries) const {
    std::vector<Millis> times = Times(entries);
    for (Millis& time : times) time -= start_;
    return times;
  }

  static void UseTwin(int dormant, int live, Text module = "CompetitionEffect") {
    SwitchTrigger(module, dormant);
    SwitchTrigger(module, live, false);
  }

  struct Placed {
    std::string node;
    Text picture;
    Point2D position;
    Point2D anchor = {50, 50};
    double z = 0;
  };
  static void ExpectPlaced(std::initializer_list<Placed> nodes) {
    for (const Placed& placed : nodes) {
      SCOPED_TRACE(placed.node);
      const SceneNode& node = Look(placed.node);
      EXPECT_EQ(node.picture, placed.picture);
      EXPECT_NEAR(node.x, placed.position.x, 1e-6);
      EXPECT_NEAR(node.y, placed.position.y, 1e-6);
      EXPECT_EQ(node.anchor, placed.anchor);
      EXPECT_EQ(node.z, placed.z);
    }
  }

 private:
  static constexpr Text kArt = R"({
    "pictures": {"zdjm-026": [190000, 70000], "battleuiicon_003": [10000, 8000],
                 "zdxx-041": [22000, 18000], "zc-001": [600000, 30000], "zc-012": [20000, 24000]},
    "statuses": {
      "3": {"type": 0, "name": "Blind"},
      "11": {"type": 1, "name": "Rally", "icon": "rally"},
      "12": {"type": 2, "name": "Mud", "icon": "mud"},
      "13": {"type": 2, "name": "Fire", "icon": "fire"}
    },
    "skills": {"122": {"competition_tags": [122]}}
  })";

  Millis start_ = 0;
};

}  // namespace sortie::headless
