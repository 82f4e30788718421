// What a finger reaches, and the guide that points at it.
#include "headless/scene/player_input.h"
#include "kit/forms.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

class Finger : public HostTest {
 protected:
  // The picture is large because positions here are in much finer units than in the other tests.
  Finger() : HostTest({"invoke"}, R"({"pictures": {"key": [100000, 40000]}})") {
    CreateMainForms();
  }

  // Clears the earlier events first, so the result depends on this tap alone.
  static bool Clicks(Point2D point) {
    ForgetTimeline();
    Tap(point);
    return !Events(MOUSE_NO_ACTION).empty();
  }
};

TEST_F(Finger, ALayerThatTakesTouchesKeepsThemFromWhatLiesBelow) {
  const Node panel = Holder(0, "panel", kJuniorForm).Pos(300000, 200000).Scale(50);
  Button(0, "key", panel, "key").Pos(200000, 0).OnClick(MOUSE_NO_ACTION);
  EXPECT_EQ(MiddleOf(Look("key")), (Point2D{400000, 200000}));
  // At half scale the key is 50000 wide and centred on 400000, so it ends at 425000: a tap at
  // 424000 hits and one at 426000 misses.
  EXPECT_TRUE(Clicks({424000, 209000}));
  EXPECT_EQ((Point2D{GetCurTouchPosX(), GetCurTouchPosY()}), (Point2D{424000, 209000}));
  EXPECT_FALSE(Clicks({426000, 209000}));

  // The cover lies over the panel in the same form and stops the tap, though its colour is clear.
  // Hiding it or turning its touches off lets the tap through, and so does raising the panel's Z.
  const Node cover = Backdrop("cover", kJuniorForm, kClearColour, 0);
  EXPECT_FALSE(Clicks({400000, 200000}));
  cover.Hide();
  EXPECT_TRUE(Clicks({400000, 200000}));
  cover.Show().TakeTouches(false);
  EXPECT_TRUE(Clicks({400000, 200000}));
  cover.TakeTouches();
  panel.Z(1);
  EXPECT_TRUE(Clicks({400000, 200000}));
  // A layer in the senior form blocks the key again, even though the panel's Z was raised: Z
  // orders nodes within their own form.
  Backdrop("higher", kSeniorForm, kClearColour, 0);
  EXPECT_FALSE(Clicks({400000, 200000}));
}

// Showing the second guide takes the first out of the junior form. The guide then hangs under
// "screen" and disappears with it, without a clear message.
TEST_F(Finger, OneGuideShowsAtATimeAndGoesWithItsFather) {
  const Node screen = Holder(0, "screen", kMainForm);
  Send(UI_SHOW_GUIDE, {{"Father", kJuniorForm}, {"X_Finger", 1}});
  Send(UI_SHOW_GUIDE, {{"Father", "screen"}, {"X_Finger", 7}, {"Y_Finger", 9}});
  EXPECT_THAT(Look(kJuniorForm).children, IsEmpty());
  EXPECT_EQ(Pos("NoviceGuide"), (Point2D{7, 9}));
  screen.Remove();
  EXPECT_FALSE(Exists("NoviceGuide"));

  Send(UI_SHOW_GUIDE, {{"Father", kJuniorForm}});
  Send(UI_CLEAR_GUIDE);
  EXPECT_FALSE(Exists("NoviceGuide"));
}

// Step 41060 is open until the finish message names it, and closed from then on. Step 41070 stays
// open, so finishing affects the named step alone.
TEST_F(Finger, AFinishedStepStaysClosed) {
  Steps(R"([{"invoke": 8, "slots": {"50000": 41060}, "answer": {"50000": true}},
            {"raise": "UI_FINISH_GUIDE_STEP", "params": {"Encrypt_Data": 41060}},
            {"invoke": 8, "slots": {"50000": 41060}, "answer": {"50000": false}},
            {"invoke": 8, "slots": {"50000": 41070}, "answer": {"50000": true}}])");
}

}  // namespace
}  // namespace sortie::headless
