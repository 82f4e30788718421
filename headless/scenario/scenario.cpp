/*
 * Plays the steps of a scenario against the running host and records a failed run on the timeline.
 * Step handlers register themselves in one table at start-up; PlaySteps looks up a step's first
 * key there and passes on the value and the whole step. The world is loaded before the host
 * starts, so that its modules meet it ready.
 */
#include "headless/scenario/scenario.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/text.h"
#include "headless/boxes.h"
#include "headless/clock.h"
#include "headless/scenario/world.h"
#include "headless/scene/scene.h"
#include "headless/text_map.h"
#include "headless/timeline.h"

namespace sortie::headless {
namespace {

// An action that takes longer counts as endless.
constexpr Millis kLongestAction = 600'000;

// A local static exists by the time the first StepKind registers, whatever order the source files
// are initialised in.
std::map<Text, void (*)(Input, Input)>& StepKinds() {
  static std::map<Text, void (*)(Input, Input)> kinds;
  return kinds;
}

Millis LastActionEnd(const std::vector<SceneNode*>& nodes, Millis horizon) {
  Millis last = 0;
  for (const SceneNode* node : nodes) {
    last = std::max({last, node->motion.LastEnd(horizon), LastActionEnd(node->children, horizon)});
  }
  return last;
}

}  // namespace

StepKind::StepKind(Text key, void (*play)(Input, Input)) {
  if (!StepKinds().emplace(key, play).second)
    throw std::logic_error(Concat("two steps are called ", key));
}

void PlayScenario(Host& host, const Input& scenario) {
  // Read only so that RejectUnknownKeys accepts the key later.
  scenario.Get<std::string>("about");
  const auto world = scenario.Find("world");
  const Input steps = scenario.At("steps");
  if (world) LoadWorld(*world);
  try {
    host.Start();
    PlaySteps(steps);
    scenario.RejectUnknownKeys();
    WaitUntilIdle();
  } catch (const RunFailed& failure) {
    // A RunFailed thrown by a step skips the remaining steps and the final wait.
    Service<Timeline>().Fail(failure.what());
  }
}

void PlaySteps(const Input& steps) {
  for (const Input& step : steps.Items()) {
    const Input value = step.At(step.FirstKey());
    const auto play = ValueOr(StepKinds(), value.Key());
    if (!play) value.Fail("unknown step");
    play(value, step);
    // Checked after the handler, since a key becomes known by being read. A step with a stray key
    // has therefore already acted.
    step.RejectUnknownKeys();
    Service<Clock>().RunFor(0);
  }
}

// Actions are waited for only once, because a repeating timer may keep starting new ones.
void WaitUntilIdle() {
  Clock& clock = Service<Clock>();
  clock.Settle();
  const Millis now = clock.Now();
  // With now at 5000, a list that ends at 7000 gives a wait of 2000, while one that ends at 605000
  // or later is ignored.
  clock.RunFor(LastActionEnd(Service<Scene>().Layers(), now + kLongestAction) - now);
  clock.Settle();
}

Selector ReadSelector(const Input& name) {
  const auto selector = ParseSelector(name.String());
  if (!selector) name.Fail("no such event or message");
  return *selector;
}

void FailExpectation(const Input& place, Text expected, Text found) {
  Service<Timeline>().Fail(Concat(place.Place(), ": expected ", expected, ", found ", found));
}

void ExpectBox(const Input& expected, const Box& found) {
  if (!Resembles(expected.AsBox(), found))
    FailExpectation(expected, Describe(expected.AsBox()), Describe(found));
}

bool Resembles(const Box& expected, const Box& found) {
  // Lists are compared element by element through this same function, so the tolerance holds at
  // every depth.
  return KindOf(expected) == KindOf(found) && std::abs(expected.Number() - found.Number()) < 1e-3 &&
         TextIn(expected) == TextIn(found) &&
         std::ranges::equal(ListIn(expected), ListIn(found), Resembles);
}

}  // namespace sortie::headless
