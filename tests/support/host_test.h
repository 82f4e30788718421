// The fixture of every test: a started host, ways to poke it, and ways to look at the result.
//
//   TEST_F(HpDrop, BarFallsAtTheHitMoment) {
//     World(R"({"pictures": {"zdjm-029": [200000, 80000]}})");
//     Send(FX_HP_DROP, {{"hitquality", 1}}, {unit, 0, 30});
//     Wait(700);
//     EXPECT_EQ(Look("RoleNameBase_1_HP").percent, 70);
//     Settle();
//     EXPECT_EQ(Only(Events(FX_DAMAGE_DIGITS)).params["Hit_Num"], 30);
//   }
#pragma once

#include <gmock/gmock.h>

#include "headless/event.h"
#include "headless/host.h"
#include "headless/scene/scene.h"
#include "headless/timeline.h"
#include "host/params.h"
#include "kit/node.h"

namespace sortie::host {

// Forgives rounding errors.
bool operator==(const UIAction& a, const UIAction& b);
void PrintTo(const UIAction& action, std::ostream* out);
void PrintTo(const Box& box, std::ostream* out);
void PrintTo(const Point2D& point, std::ostream* out);

}  // namespace sortie::host

namespace sortie::headless {

void PrintTo(const Entry& entry, std::ostream* out);

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Entries = std::vector<Entry>;

// A test fails by itself when a handler throws or hands over a number that is not finite.
class HostTest : public ::testing::Test {
 protected:
  // Starts these modules (none named: all) in a world that holds only what `world` gives. The
  // timeline then starts empty.
  explicit HostTest(TextList modules = {}, Text world = "{}");
  ~HostTest() override;

  // Begins again at time 0 with a new host, as the constructor made it: for the rows of a table.
  void Restart();
  // Changes the world, and plays scenario steps. Includes count from scenarios/.
  static void World(Text json);
  static void Steps(Text json);
  static void SwitchTrigger(Text module, int trigger, bool on = true);
  static void SwitchRegistration(Text module, int event, bool on = true);

  // Each raises its event now and works off all that follows at delay 0.
  template <class MessageId>
  static void Send(MessageId id, const Params& params = {}, const BoxList& data = {}) {
    Happen({Select(id), params, data});
  }
  static void Happen(const Event& event);
  static void Click(Text node, const Params& params = {});
  static void Press(Text node, const Params& params = {});
  // Clicks a control that one of the host's screens would have built.
  static void ClickNew(MouseEventId id, const Params& data = {}, Text node = "host_control");
  static void Type(Text node, Text text);
  static void PressBackKey();

  static void Wait(Millis span);
  static void WaitUntil(Millis time);
  // Runs until nothing is pending but timers and running actions.
  static void Settle();
  static Millis Now();

  // The node as it is now. A missing one fails the test.
  static const SceneNode& Look(Text node);
  static Point2D Pos(Text node);
  static bool Exists(Text node) { return GetUIObjectIsExist(node); }

  // What has happened so far, in order; wait or settle first. A `node` that ends in "*" stands for
  // every name that starts so, and "" for any.
  template <class MessageId>
  static Entries Events(MessageId id) {
    return EventsOf(Select(id));
  }
  static Entries Calls(Text host_function, Text node = "");
  static Entries ActionsOn(Text node) { return Calls("SetUINodeAction", node); }
  // The creations that showed a picture or frame list. Their `subject` is the node's name.
  static Entries Created(Text picture);
  static Entries Removals(Text node) { return Calls("RemoveUINode", node); }
  // Sound effects, played directly or requested.
  static Entries Sounds(Text sound);
  static Entries Dropped();
  static void ForgetTimeline();

  static std::vector<Millis> Times(const Entries& entries);
  // Fails the test unless there is exactly one.
  static Entry Only(const Entries& entries);

 private:
  static Entries EventsOf(Selector selector);
  void ReportFailures();

  TextList modules_;
  std::string world_;
  std::unique_ptr<Host> host_;
};

}  // namespace sortie::headless
