/*
 * Plays random visits to a started host and fails when an exception escapes or a failure is on the
 * timeline. Each visit starts a new host with its main forms, seeds its dice with the visit's
 * number and makes 500 moves. The controls are listed afresh for a touch, since an earlier move
 * may have built, hidden or removed some.
 */
#include "headless/scene/player_input.h"
#include "kit/forms.h"
#include "tests/soak/soak.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

constexpr int kMovesAVisit = 500;
constexpr Millis kWaits[] = {0, 16, 300, 1000, 5000, 90'000};

// The ways in that the client's own screens offer.
constexpr Text kEntrances[] = {
    R"([{"raise": "MOUSE_OPEN_BASE_SCREEN"}])",
    R"([{"raise": "MOUSE_OPEN_HARBOUR_SHOP"}])",
    R"([{"raise": "MOUSE_OPEN_FEEDING_EVENT"}])",
    R"([{"raise": "MOUSE 11018"}])",
    R"([{"raise": "UI_OPEN_RAID_SCREEN"}])",
    R"([{"raise": "UI_SHOW_CARDS_ACQUIRED", "params": {"Card_Array": [6021, 6900]}}])",
    R"([{"place": "star_up", "on_click": "MOUSE 13205", "data": {"Card_ID": 6021}}, {"click": "star_up"}])",
    R"([{"set": {"globals": {"CURRENT_PASSID": 102}}}, {"raise": "CARD_ATTACK_CURRENT_LEVEL"}])",
};

constexpr Text kWorld = R"({
  "include": ["world"],
  "battle": {"record": [{"turn": 5}, {"action": 1, "skill": 505, "hit": 7, "damage": 350}]}
})";

void ListControls(const SceneNode& node, std::vector<const SceneNode*>& controls) {
  // A hidden node ends the descent, so its children are not offered even if they are visible
  // themselves.
  if (!node.visible) return;
  if (!node.events.empty()) controls.push_back(&node);
  for (const SceneNode* child : node.children) ListControls(*child, controls);
}

class ScreenSoak : public HostTest {
 protected:
  ScreenSoak() : HostTest({}, kWorld) {}

  // Covered controls are touched too, which is more than a player could do.
  static void TouchAnything(Dice& dice) {
    std::vector<const SceneNode*> controls;
    for (const SceneNode* layer : Service<Scene>().Layers()) ListControls(*layer, controls);
    // With nothing to touch, an entrance is played instead, so that the visit doesn't get stuck on
    // an empty screen.
    if (controls.empty()) return Steps(dice.Pick(kEntrances));
    const SceneNode& control = *dice.Pick(controls);
    if (control.kind == "input") return Type(control.name, dice.OneIn(2) ? "yes" : "no");
    Touch(control.name, dice.Pick(control.events).first);
    Wait(0);
  }

  static void Move(Dice& dice) {
    // The odds apply in turn: 1 move in 40 is an entrance, about 12% are the back key, 21% a wait
    // and the remaining 64% a touch.
    if (dice.OneIn(40)) return Steps(dice.Pick(kEntrances));
    if (dice.OneIn(8)) return PressBackKey();
    if (dice.OneIn(4)) return Wait(dice.Pick(kWaits));
    TouchAnything(dice);
  }
};

TEST_F(ScreenSoak, RandomClicksKeysAndWaitsBreakNothing) {
  // A short run has 2000 / 500 = 4 visits and a full one 200. The visit's number in the trace is
  // also the seed that repeats it.
  for (int visit = 1; visit <= Share(100'000) / kMovesAVisit && !HasFailure(); ++visit) {
    SCOPED_TRACE(Concat("visit ", visit));
    Restart();
    Service<Timeline>().recording = false;
    CreateMainForms();
    Dice dice(visit);
    for (int move = 0; move < kMovesAVisit; ++move) ASSERT_NO_THROW(Move(dice)) << "move " << move;
    // This also expects a timeline without failures, so a failure is charged to the visit that
    // caused it.
    ForgetTimeline();
  }
}

}  // namespace
}  // namespace sortie::headless
