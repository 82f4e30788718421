// A player past the novice steps, with a role card (1), an experience card (3) and a card that is
// neither (2).
#pragma once

#include "headless/scene/player_input.h"
#include "kit/forms.h"
#include "tests/support/traffic.h"
#include "ui/CardControlUI/names.h"

namespace sortie::headless {

using namespace card_control_ui;

// Builds the host's main forms over a fixed small world, so a test starts with nothing on the
// timeline. Card 1 and its model list some style modes twice with different values, which lets a
// test tell which entry the screens take.
class CardScreensTest : public HostTest {
 protected:
  static constexpr Text kModule = "ui/CardControlUI";

  CardScreensTest()
      : HostTest({"invoke", "card", "ui/CardControlUI"}, R"({
          "screen": [1000000, 600000],
          "pictures": {"*": [100000, 60000], "tm-001": [0, 0], "tkdm-001": [30000, 30000]},
          "frame_lists": {"*": 4},
          "assistant": {"4": {"41010": ["FINISH"], "41020": ["FINISH"], "41022": ["FINISH"]}},
          "cards": {
            "1": {"name": "Ada", "rarity": 3, "race": 1, "nation": 1, "max_generation": 4, "owned": true,
                  "style": [{"mode": "NICK_NAME", "text": "Ace"}, {"mode": "NICK_NAME", "text": "Other"}]},
            "2": {"deploy_tag": 2},
            "3": {"name": "Manual", "deploy_tag": 3, "absorb_exp": 1000, "max_level": 70}},
          "models": {
            "1": {"head": "head", "dialogue": {"1003": ["Hello"]}, "style": [
              {"mode": "Head_Square", "picture": "early"}, {"mode": "Head_Square", "picture": "square"},
              {"mode": "SIDE_MINI", "picture": "side"}, {"mode": "Head_Center", "position": [30, -20]}]},
            "3": {"style": [{"mode": "Head_Square", "picture": "book"}]}},
          "races": {"1": {"picture": "race", "style": [
            {"mode": "CLASS_SMALL_ICON", "picture": "class"}, {"mode": "CLASS_NAME", "text": "Heavy"}]}},
          "nations": {"1": {"picture": "nation"}},
          "rarities": {"3": {"picture": {"1": "badge", "8": "scenery"}}}})") {
    CreateMainForms();
    ForgetTimeline();
  }

  // The order counts: the world goes in after the restart, which starts over, and before the
  // forms, so that they are built from it. Forgetting comes last and drops what building them
  // recorded.
  void Afresh(Text world = "{}") {
    Restart();
    World(world);
    CreateMainForms();
    ForgetTimeline();
  }

  // Switches the old trigger on and its live counterpart off, so that the two do not both answer
  // the same event.
  static void UseOldTrigger(int old, int live) {
    SwitchTrigger(kModule, old);
    SwitchTrigger(kModule, live, false);
  }

  static void TapScreen() { Tap(ScreenCentre()); }

  // Gives the reports in the order they were sent, as a name followed by min/max; a report with
  // min 1 and max 5 ends in " 1/5".
  static TextList Achievements() {
    TextList reports;
    for (const Entry& report : Events(UI_REPORT_ACHIEVEMENT)) {
      reports.push_back(Concat(report.params["achievement_name"].String(), " ",
                               report.params["min"].Number(), "/", report.params["max"].Number()));
    }
    return reports;
  }

  // Keeps one entry for each child, in child order, so a child without a picture still takes up
  // its place in the list.
  static TextList PicturesIn(Text parent) {
    TextList pictures;
    for (const SceneNode* child : Look(parent).children) pictures.push_back(child->picture);
    return pictures;
  }
};

}  // namespace sortie::headless
