// The tour's battle, from the attack command to leaving the settlement, with no timeline kept.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "headless/clock.h"
#include "headless/scenario/scenario.h"
#include "headless/scenario/world.h"
#include "headless/scene/scene.h"
#include "headless/timeline.h"

namespace sortie::headless {
namespace {

// The count is fixed, so that peak memory and leftover nodes can be compared between runs.
constexpr std::size_t kBattlesInOneHost = 1000;
constexpr std::ptrdiff_t kBattlesCompared = 10;

constexpr Text kWorld = R"({"include": ["world", "tour/battle.json"], "in_game": true})";

// Fuel, rested crews and a card still to win, so that every battle is the same work.
constexpr Text kRefit = R"({
  "globals": {"CURRENT_PASSID": 4201},
  "funds": {"405": {"amount": 650}},
  "cards": {"6021": {"owned": false},
            "7101": {"tone": 200}, "7102": {"tone": 200}, "7103": {"tone": 200},
            "7104": {"tone": 200}, "7105": {"tone": 200}, "7106": {"tone": 200}}
})";

// The expectations are part of the work: a lost battle or a damaged unit on the right makes the
// benchmark fail instead of timing a different course of events.
constexpr Text kBattle = R"([
  {"raise": "CARD_ATTACK_CURRENT_LEVEL"},
  {"wait": "idle"},
  {"expect_globals": {"BATTLE_RESULT": "WIN", "RIGHT_HPREMAIN": [0, 0, 0, 0, 0, 0]}},
  {"press": "Main_InterfaceForm_Senior_CardAccessrenwu_closeBtn"},
  {"click": "Settlement_next"},
  {"expect_node": "competition", "children": 0}
])";

// Owns a host that is loaded and started once, after which Fight can be called again and again on
// the same state.
class Campaign {
 public:
  struct Cost {
    double real_seconds;
    double virtual_seconds;
  };

  // The world is in place before the modules start. Recording goes off before that too, so the
  // timeline does not grow with the battles.
  Campaign() {
    LoadWorld(Input::FromText(kWorld, "scenarios/(benchmark)"));
    Service<Timeline>().recording = false;
    host_.Start();
  }

  Cost Fight(benchmark::State& state) {
    // Refitting comes before both clocks are read, so its cost is in neither figure.
    LoadWorld(refit_);
    const Millis virtual_start = Service<Clock>().Now();
    const auto start = std::chrono::steady_clock::now();
    PlaySteps(battle_);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // Failures are looked up after the time has been taken. SkipWithError makes the benchmark's
    // loop end early.
    if (const auto& failures = Service<Timeline>().Failures(); !failures.empty()) {
      state.SkipWithError(Describe(failures.front()).c_str());
    }
    // The clock counts in milliseconds, and both costs are returned in seconds.
    return {spent.count(), (Service<Clock>().Now() - virtual_start) / 1000};
  }

 private:
  // Declared first, so that the host exists before the inputs are made and goes away after them.
  Host host_;
  const Input refit_ = Input::FromText(kRefit, "refit");
  const Input battle_ = Input::FromText(kBattle, "battle");
};

// Takes a copy because it sorts. Ten values average indexes 4 and 5; for five values both indexes
// are 2. The list must not be empty, or the size minus one wraps around.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

// Or the peak would be that of whichever benchmark ran before.
void ForgetPeakMemory() {
  // Hands freed heap pages back to the kernel first; otherwise they would count towards the new
  // peak.
  malloc_trim(0);
  // Writing 5 makes Linux reset the peak resident size to the current one. The temporary stream is
  // flushed and closed at the end of the statement.
  std::ofstream("/proc/self/clear_refs") << "5";
}

// VmHWM is the peak resident size in kilobytes. If the word is not found, the read fails and the
// result is 0.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

void TourBattle(benchmark::State& state) {
  std::vector<double> speeds;
  for (auto _ : state) {
    // A new campaign for each iteration, whose setup and teardown are left out because only the
    // manual time below counts.
    const Campaign::Cost cost = Campaign().Fight(state);
    state.SetIterationTime(cost.real_seconds);
    state.counters["virtual_s"] = cost.virtual_seconds;
    speeds.push_back(cost.virtual_seconds / cost.real_seconds);
  }
  state.counters["times_real_time"] = Median(speeds);
}
BENCHMARK(TourBattle)->UseManualTime()->Unit(benchmark::kMillisecond);

void BattlesInOneHost(benchmark::State& state) {
  ForgetPeakMemory();
  Campaign campaign;
  std::vector<double> costs;
  for (auto _ : state) costs.push_back(campaign.Fight(state).real_seconds);
  // An error ends the loop early. Without all the battles the counters would mislead, and with
  // fewer than ten the ranges below would leave the vector.
  if (costs.size() < kBattlesInOneHost) return;
  state.counters["peak_mb"] = PeakMegabytes();
  // Near 1 when the battles do not slow down as the host ages; 2 would mean that the last ten take
  // twice as long as the first ten. Medians keep a single interrupted battle from deciding it.
  state.counters["last_over_first"] = Median({costs.end() - kBattlesCompared, costs.end()}) /
                                      Median({costs.begin(), costs.begin() + kBattlesCompared});
  state.counters["nodes_left"] = static_cast<double>(Service<Scene>().NodeCount());
}
BENCHMARK(BattlesInOneHost)->Iterations(kBattlesInOneHost)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sortie::headless
