/*
 * Builds small node trees and checks their structure, positions and opacity after actions and time
 * have run. Node calls name the moment at which they apply, and the tests move the clock with
 * Wait, Settle or scripted steps before looking. The expected numbers follow from the fixture's
 * single picture, a tile of 100 by 40.
 */
#include "kit/requests.h"
#include "protocol/forms.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

class SceneTree : public HostTest {
 protected:
  SceneTree() : HostTest({"ComputeValue"}, R"({"pictures": {"tile": [100, 40]}})") {}
};

TEST_F(SceneTree, CreatingAgainReplacesTheSubtreeExceptForAForm) {
  for (Text name : {Text("panel"), kJuniorForm}) {
    Holder(0, name + "_child", Holder(0, name, kRootLayer));
    Holder(0, name, kMiddleLayer);
    EXPECT_EQ(Exists(name + "_child"), name == kJuniorForm);
  }
  // Clears the layer's contents but keeps the layer itself. The form's child goes too, which shows
  // that the form had been moved here with its subtree.
  RemoveUINode(0, kMiddleLayer, false);
  EXPECT_TRUE(Exists(kMiddleLayer));
  EXPECT_FALSE(Exists(kJuniorForm + "_child"));
}

// The position booked for 20 works because the node exists by then, though not when it was booked.
// Dropped are the change at 5, the node at 10 whose parent is missing, and the attempt at 30 to
// put the node inside itself, which leaves it as it was.
TEST_F(SceneTree, NamesResolveWhenDueAndMissingOnesAreDropped) {
  Node("late", 20).Pos(1, 2);
  Node("late", 5).Z(3);
  Holder(10, "late", kRootLayer);
  Holder(10, "orphan", "nobody");
  Holder(30, "late", "late");
  Settle();
  EXPECT_EQ(Pos("late"), (Point2D{1, 2}));
  EXPECT_THAT(Times(Dropped()), ElementsAre(5, 10, 30));
}

TEST_F(SceneTree, ListsRunSideBySideAndStopByTag) {
  const Node node = Holder(0, "node", kRootLayer).Pos(10, 0);
  node.Run({MoveBy(100, 100, 0)}, 1)
      .Run({MoveBy(200, 20, 40)}, 2)
      .Run({Pause(150), FadeOut(100)})
      .Run({FadeTo(100, 100)});
  node.At(50).Stop(1);
  Wait(200);
  // The first move is stopped halfway and adds 50, the second completes and adds 20 and 40, so x
  // is 10 + 50 + 20. The fade starts at 150 and is half done at 200.
  EXPECT_EQ(Pos(node), (Point2D{80, 40}));
  EXPECT_EQ(Look(node).opacity, 50);
}

TEST_F(SceneTree, RepeatsCountWholePassesHoweverLongTheWait) {
  Holder(0, "counted", kRootLayer).Run({MoveBy(10, 1, 0), Pause(10), Repeat(40)});
  Holder(0, "endless", kRootLayer).Run({MoveBy(10, 1, 0), Forever()});
  Settle();
  // Settle does not wait for running actions, so the clock has not moved.
  EXPECT_EQ(Now(), 0);
  Wait(1e9 + 5);
  EXPECT_EQ(Look("counted").x, 40);
  // One pass takes 10, so 1e9 + 5 holds 1e8 whole passes and half of another.
  EXPECT_EQ(Look("endless").x, 1e8 + 0.5);
}

TEST_F(SceneTree, AnIdleWaitLetsActionsFinishUnlessTheyAreEndlessOrGone) {
  Holder(0, "counted", kRootLayer).Run({MoveBy(10, 1, 0), Pause(10), Repeat(40)});
  Holder(0, "endless", kRootLayer).Run({MoveBy(10, 1, 0), Forever()});
  Holder(0, "removed", kRootLayer).Run({MoveBy(5000, 1, 0)}).RemoveAt(35);
  Steps(R"([{"wait": "idle"}, {"expect_node": "counted", "x": 40}])");
  // Forty passes of 10 + 10 end at 800. The endless list does not hold the wait up, nor does the
  // 5000 move, whose node is removed at 35.
  EXPECT_EQ(Now(), 800);
}

TEST_F(SceneTree, FlowLinesUpOnlyItsGroup) {
  const struct {
    FlowMode mode;
    // The second tile is scaled to 50 by 20 and the gap of -10 overlaps them. A centred row is 100
    // + 50 - 10 = 140 wide and starts at 430, so the centres lie at 480 and 545. A column runs
    // downward from 525, giving 505 and 485.
    Point2D first, second;
  } rows[] = {
      {kRowCentred, {480, 0}, {545, 0}},
      {kRowFromLeft, {50, 0}, {115, 0}},
      {kRowFromRight, {950, 0}, {885, 0}},
      {kColumnCentred, {0, 505}, {0, 485}},
  };
  for (const auto& row : rows) {
    const Node strip = Layer(0, "strip", kRootLayer, "", 1000, 1000);
    Sprite(0, "first", strip, "tile").InFlow(2);
    Sprite(0, "other", strip, "tile").InFlow(3);
    Sprite(0, "second", strip, "tile").Scale(50).InFlow(2);
    strip.Arrange(2, row.mode, -10);
    EXPECT_EQ(Pos("first"), row.first);
    EXPECT_EQ(Pos("second"), row.second);
    EXPECT_EQ(Pos("other"), Point2D());
  }
}

TEST_F(SceneTree, ScreenPositionsFollowAnchorsAndScales) {
  Holder(0, "child", Sprite(0, "parent", kRootLayer, "tile").Pos(500, 300).Scale(200)).Pos(60, 0);
  // At double scale the parent spans 200 by 80 around (500, 300), so its lower left corner is
  // (400, 260). The child's offset of 60 doubles to 120.
  EXPECT_EQ(GetUIPos("child", kX, true), 520);
  EXPECT_EQ(GetUIPos("child", kY, true), 260);
}

TEST_F(SceneTree, TheBackKeyPressesTheTopmostControlThatIsStillThere) {
  constexpr MouseEventId kClose{1}, kDismiss{2};
  Holder(0, "close", kRootLayer).OnClick(kClose);
  Holder(0, "veil", kRootLayer).OnPress(kDismiss);
  // The last name has no node, so the key has to pass over it and press "veil". After the two pops
  // it is the turn of "close", but only once the lock is lifted.
  for (Text name : {"veil", "close", "veil", "gone"}) PushBackButton(name);
  Wait(0);
  PressBackKey();
  EXPECT_THAT(Events(kDismiss), SizeIs(1));

  Send(UI_POP_BACK_BUTTON);
  Send(UI_POP_BACK_BUTTON);
  Send(UI_BACK_KEY_LOCK);
  PressBackKey();
  EXPECT_THAT(Events(kClose), IsEmpty());
  Send(UI_BACK_KEY_UNLOCK);
  PressBackKey();
  EXPECT_THAT(Events(kClose), SizeIs(1));
  EXPECT_EQ(GetCurCustomMouseUINode(), "close");
}

}  // namespace
}  // namespace sortie::headless
