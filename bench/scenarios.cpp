// Plays every scenario without printing. Run it from the repository's root.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "base/text.h"
#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "headless/scenario/scenario.h"
#include "headless/scenario/world.h"
#include "headless/timeline.h"

namespace sortie::headless {
namespace {

void LoadAndStart(benchmark::State& state) {
  // The temporary host is built, started and destroyed within each iteration, so all three are
  // measured.
  for (auto _ : state) Host().Start();
}
BENCHMARK(LoadAndStart)->Unit(benchmark::kMillisecond);

void PlayFile(benchmark::State& state, const std::string& file) {
  // Read once outside the loop, which keeps file access out of the timing.
  const Input scenario = Input::FromFile(file);
  std::vector<Dispatcher::HandlerTime> slowest;
  for (auto _ : state) {
    Host host;
    // Filling the optional asks for the slowest handler to be tracked. It must happen before the
    // play, and on the new host of each iteration.
    Service<Dispatcher>().slowest.emplace();
    PlayScenario(host, scenario);
    // Copied out now, because the host ends with the iteration.
    slowest.push_back(*Service<Dispatcher>().slowest);
    state.counters["virtual_s"] = Service<Clock>().Now() / 1000;
    state.counters["operations"] = static_cast<double>(Service<Timeline>().operations);
  }
  // The median, because any one run's slowest handler may just have been interrupted.
  std::ranges::sort(slowest, {}, &Dispatcher::HandlerTime::microseconds);
  // With an even number of runs this is the upper of the two middle ones, such as index 2 of 4.
  const auto& median = slowest[slowest.size() / 2];
  state.counters["slowest_us"] = median.microseconds;
  state.SetLabel(median.handler);
}

}  // namespace
}  // namespace sortie::headless

int main(int argc, char** argv) {
  using namespace sortie::headless;
  // The files are known only at run time, so they are registered here, before the run, and can be
  // picked by path with the usual benchmark filter.
  for (const std::string& file : JsonFilesIn("scenarios")) {
    benchmark::RegisterBenchmark(file.c_str(), PlayFile, file)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
