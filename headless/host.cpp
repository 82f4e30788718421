/*
 * Runs the life of a Host: world sections adjust its Setup, Start brings up the modules, and the
 * destructor drops all services. Setup is itself a service, so each host begins with its defaults.
 */
#include "headless/host.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "headless/scenario/world.h"
#include "modules.h"

namespace sortie::headless {
namespace {

struct Setup {
  TextList modules;
  std::uint64_t seed = 1;
  Seconds start_time = 1'700'000'000;
};

// A function-local static exists on first use, so AfterStart objects in other sources can register
// during static initialisation in any order.
std::vector<void (*)()>& StartHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

void SetTimeZone(const std::string& zone) {
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

// A client carries only one of the two account modules.
bool IsChosen(const Module& module, const TextList& chosen) {
  return chosen.empty() ? module.name != "loginExtraPC" : Contains(chosen, module.name);
}

const WorldSection kModules("modules", [](Input names) {
  for (Input name : names.Items()) {
    const auto known = [&](const Module* module) { return module->name == name.String(); };
    if (std::ranges::none_of(AllModules(), known)) name.Fail("no such module");
  }
  names.Read(Service<Setup>().modules);
});

const WorldSection kSeed("seed", [](Input seed) {
  SeedRandom(Service<Setup>().seed = static_cast<std::uint64_t>(seed.Int()));
});

const WorldSection kCalendar("calendar", [](Input calendar) {
  if (const auto time = calendar.Find("time")) {
    // Subtracts what the clock has already run. With a start of 1000 and 5 seconds run, setting
    // 2000 adds 995, and the calendar reads 2000.
    Service<Setup>().start_time += time->Int() - CalendarTime();
  }
  if (const auto zone = calendar.Find("zone")) SetTimeZone(zone->String());
});

}  // namespace

Host::Host() {
  if (current_) throw std::logic_error("another headless host is still running");
  current_ = this;
  // The zone belongs to the process, so one set under an earlier host would otherwise carry over.
  SetTimeZone("UTC0");
}

Host::~Host() {
  services_.clear();
  current_ = nullptr;
}

void Host::Start() {
  for (const Module* module : AllModules()) {
    if (IsChosen(*module, Service<Setup>().modules)) Service<Dispatcher>().Start(*module);
  }
  // Seeds again, so that random draws made since the world was read do not shift the sequence.
  SeedRandom(Service<Setup>().seed);
  Raise({.selector = {EventKind::kGlobelParamInit}});
  for (const auto hook : StartHooks()) hook();
  Service<Clock>().RunFor(0);
}

AfterStart::AfterStart(void (*hook)()) { StartHooks().push_back(hook); }

Seconds CalendarTime() {
  return Service<Setup>().start_time + static_cast<Seconds>(Service<Clock>().Now() / 1000);
}

}  // namespace sortie::headless
