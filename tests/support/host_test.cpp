/*
 * Starts a host for a test, pokes it and reads back the timeline of what it did. Touches, keys and
 * events are followed by a wait of 0 ms, so what they set off at delay 0 is done when the call
 * returns. The queries copy matching entries out of the timeline, so their results outlive a
 * clearing. Failures recorded there fail the test when the timeline is cleared, at a restart or at
 * the end.
 */
#include "tests/support/host_test.h"

#include <cmath>

#include "base/lists.h"
#include "base/module.h"
#include "headless/boxes.h"
#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "headless/scenario/scenario.h"
#include "headless/scenario/world.h"
#include "headless/scene/player_input.h"
#include "protocol/forms.h"
#include "protocol/ui_messages.h"

namespace sortie::host {

bool operator==(const UIAction& a, const UIAction& b) {
  const auto close = [](double x, double y) { return std::abs(x - y) < 1e-6; };
  // The lists must also have the same length, so a missing value is a mismatch and not a rounding
  // error.
  return a.kind == b.kind && std::ranges::equal(a.values, b.values, close);
}

void PrintTo(const UIAction& action, std::ostream* out) { *out << headless::Describe(action); }
void PrintTo(const Box& box, std::ostream* out) { *out << headless::Describe(box); }
void PrintTo(const Point2D& point, std::ostream* out) {
  *out << Concat("(", point.x, ", ", point.y, ")");
}

}  // namespace sortie::host

namespace sortie::headless {
namespace {

// Inline JSON poses as a file in scenarios/, which is where its includes count from.
constexpr Text kInlineFile = "scenarios/(test)";

template <class Wanted>
Entries Pick(Wanted wanted) {
  Entries picked;
  std::ranges::copy_if(Service<Timeline>().Entries(), std::back_inserter(picked), wanted);
  return picked;
}

bool NameFits(Text name, Text pattern) {
  // "Bomb_*" fits "Bomb_1" and also "Bomb_" itself. A lone "*" leaves an empty prefix and fits
  // every name, as "" does.
  if (pattern.ends_with('*')) return name.starts_with(pattern.substr(0, pattern.size() - 1));
  return pattern.empty() || name == pattern;
}

}  // namespace

void PrintTo(const Entry& entry, std::ostream* out) {
  *out << Concat(entry.time, " ms: ", Describe(entry));
}

// Both arguments are stored, so that Restart can build the same host again.
HostTest::HostTest(TextList modules, Text world) : modules_(std::move(modules)), world_(world) {
  Restart();
}

HostTest::~HostTest() { ReportFailures(); }

void HostTest::Restart() {
  // The constructor's call finds no host and has nothing to report. Later calls report while the
  // old host is still there.
  if (host_) ReportFailures();
  // Assigning the new host alone would build it before the old one is gone, and two would exist at
  // once.
  host_.reset();
  host_ = std::make_unique<Host>();
  World(Concat("{\"modules\": ", Describe(Box(modules_)), "}"));
  World(world_);
  // Starting comes last, so that the modules start in the finished world.
  host_->Start();
  ForgetTimeline();
}

void HostTest::ReportFailures() {
  for (const Entry& failure : Service<Timeline>().Failures()) {
    ADD_FAILURE() << failure.module << ' ' << failure.trigger << ' ' << Describe(failure);
  }
}

void HostTest::World(Text json) { LoadWorld(Input::FromText(json, kInlineFile)); }
void HostTest::Steps(Text json) { PlaySteps(Input::FromText(json, kInlineFile)); }

void HostTest::SwitchTrigger(Text module, int trigger, bool on) {
  EXPECT_TRUE(Service<Dispatcher>().Switch(module, TriggerName(trigger), on))
      << "no trigger " << trigger;
}

void HostTest::SwitchRegistration(Text module, int event, bool on) {
  EXPECT_TRUE(Service<Dispatcher>().Switch(module, EventName(event), on)) << "no event " << event;
}

void HostTest::Happen(const Event& event) {
  Raise(event);
  Wait(0);
}

void HostTest::Click(Text node, const Params& params) {
  EXPECT_TRUE(Touch(node, kClick, params)) << "no node is called " << node;
  Wait(0);
}

void HostTest::Press(Text node, const Params& params) {
  EXPECT_TRUE(Touch(node, kPress, params)) << "no node is called " << node;
  Wait(0);
}

void HostTest::ClickNew(MouseEventId id, const Params& data, Text node) {
  const Node control = Holder(0, node, kRootLayer).OnClick(id);
  // The data is kept on the node and not sent as params of the click, so it must be in place
  // before the click.
  for (const auto& [key, value] : data.Items()) control.Keep(key, value);
  Click(node);
}

void HostTest::Type(Text node, Text text) {
  EXPECT_TRUE(TypeInto(node, text)) << "no input box is called " << node;
  Wait(0);
}

void HostTest::PressBackKey() {
  Service<BackKey>().Press();
  Wait(0);
}

void HostTest::Wait(Millis span) { Service<Clock>().RunFor(span); }
// At 300 ms, WaitUntil(700) runs for 400 ms. The time must not have passed already, or the span is
// negative.
void HostTest::WaitUntil(Millis time) { Wait(time - Now()); }
void HostTest::Settle() { Service<Clock>().Settle(); }
Millis HostTest::Now() { return Service<Clock>().Now(); }

const SceneNode& HostTest::Look(Text node) {
  // Static, so that the returned reference stays valid. The test has failed by then, but goes on
  // with an empty node instead of following a null pointer.
  static const SceneNode kMissing;
  const SceneNode* found = Service<Scene>().Find(node);
  EXPECT_TRUE(found) << "no node is called " << node << " at " << Now() << " ms";
  return found ? *found : kMissing;
}

Point2D HostTest::Pos(Text node) {
  const SceneNode& found = Look(node);
  return {found.x, found.y};
}

Entries HostTest::EventsOf(Selector selector) {
  return Pick([&](const Entry& entry) { return entry.event == selector; });
}

Entries HostTest::Calls(Text host_function, Text node) {
  return Pick([&](const Entry& entry) {
    return entry.call == host_function && NameFits(entry.subject, node);
  });
}

Entries HostTest::Created(Text picture) {
  return Pick([&](const Entry& entry) {
    return entry.kind == Entry::kNode && entry.call.starts_with("Create") &&
           getValue(entry.args, 2).String() == picture;
  });
}

Entries HostTest::Sounds(Text sound) {
  return Pick([&](const Entry& entry) {
    // A request is an event with the name in its params, a direct sound a host call with the name
    // as first argument. A request carried out by such a call gives two entries.
    if (entry.event == Select(UI_PLAY_SOUND)) return entry.params["Sound"].String() == sound;
    return entry.call == "PlaySoundEffectDelay" && First(entry.args).String() == sound;
  });
}

Entries HostTest::Dropped() {
  return Pick([](const Entry& entry) { return entry.dropped; });
}

void HostTest::ForgetTimeline() {
  // Clearing drops the failures as well, so they must be reported first or they would be lost.
  EXPECT_THAT(Service<Timeline>().Failures(), IsEmpty());
  Service<Timeline>().Clear();
  // The clock runs on: later entries still count their time from the start of the host, not from
  // here.
  Service<LatestNote>() = {0, Now()};
}

std::vector<Millis> HostTest::Times(const Entries& entries) {
  std::vector<Millis> times;
  for (const Entry& entry : entries) times.push_back(entry.time);
  return times;
}

Entry HostTest::Only(const Entries& entries) {
  // The test goes on after a wrong count, and of several entries the first is returned.
  EXPECT_THAT(entries, SizeIs(1));
  if (!entries.empty()) return entries.front();
  // Padded, so that a test that goes on to index the arguments fails instead of crashing.
  return {.kind = Entry::kFailure, .args = BoxList(8)};
}

}  // namespace sortie::headless
