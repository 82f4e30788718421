/*
 * Runs the headless host in two parameterized suites. One plays each JSON scenario and turns every
 * failure on the timeline into a test failure; the other fires each binding of each module with no
 * params, to show that handlers return without throwing. Every test builds its own Host, on which
 * the Service lookups rely.
 */
#include <gmock/gmock.h>

#include "base/module.h"
#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "headless/scenario/scenario.h"
#include "headless/scenario/world.h"
#include "modules.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

// GoogleTest accepts only letters, digits and underscores in parameter names, and they must be
// unique within a suite. Two files or modules that differ only in punctuation would therefore
// clash.
std::string Identifier(Text text) {
  std::string name(text);
  std::ranges::replace_if(
      name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  return name;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, MeetsItsExpectations) {
  Host host;
  PlayScenario(host, Input::FromFile(GetParam()));
  for (const Entry& failure : Service<Timeline>().Failures()) {
    ADD_FAILURE() << failure.module << ' ' << failure.trigger << ' ' << Describe(failure);
  }
}

INSTANTIATE_TEST_SUITE_P(All, Scenario, ::testing::ValuesIn(JsonFilesIn("scenarios")),
                         [](const auto& file) { return Identifier(file.param); });

class Sweep : public ::testing::TestWithParam<const Module*> {};

// A handler may compute nonsense from nothing, but it must come back.
TEST_P(Sweep, EveryTriggerSurvivesAnEventWithoutParams) {
  for (Text world : {"{}", R"({"include": ["world"]})"}) {
    Host host;
    LoadWorld(Input::FromText(world, "scenarios/(sweep)"));
    Service<Timeline>().recording = false;
    host.Start();
    Dispatcher& dispatcher = Service<Dispatcher>();
    // Starting the world may already have started this module; a second start is avoided, and the
    // lookup below can rely on finding it.
    if (!dispatcher.FindModule(GetParam()->name)) dispatcher.Start(*GetParam());

    for (const auto& binding : dispatcher.FindModule(GetParam()->name)->bindings) {
      dispatcher.Run(*binding.trigger, {binding.selector});
      ASSERT_NO_THROW(Service<Clock>().Settle(30'000)) << binding.trigger->name << " in " << world;
    }
    for (const Entry& failure : Service<Timeline>().Failures()) {
      // Without params a sum may end in infinity or NaN, so that kind of entry is tolerated and
      // any other fails.
      EXPECT_EQ(failure.kind, Entry::kNotFinite) << failure.trigger << ' ' << Describe(failure);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, Sweep, ::testing::ValuesIn(AllModules().begin(), AllModules().end()),
                         [](const auto& module) { return Identifier(module.param->name); });

}  // namespace
}  // namespace sortie::headless
