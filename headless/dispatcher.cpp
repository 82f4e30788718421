/*
 * Runs the modules' triggers in answer to events. Starting a module lists its triggers and then
 * runs its code with that module marked as running, which is what lets Register bind a trigger to
 * a selector. Raise logs an event, runs the bound triggers that are switched on, and then calls
 * the host's own reactions; Post does the same later through the clock. Around each run the
 * current module, event and cause are swapped in and then put back, so a nested run leaves the
 * outer one's state intact.
 */
#include "headless/dispatcher.h"

#include <algorithm>
#include <chrono>

#include "base/lists.h"
#include "base/module.h"
#include "base/text.h"
#include "headless/clock.h"
#include "headless/host.h"
#include "headless/scene/scene.h"
#include "headless/timeline.h"

namespace sortie::headless {
namespace {

// Depths go from 0 to 16. A run caused by one at depth 16 starts again at 0, so events that keep
// causing one another don't keep a growing chain alive.
constexpr int kLongestChain = 16;

// The map lives inside a function so that it exists as soon as the first Reaction at namespace
// scope registers, whatever order the translation units initialise in.
std::multimap<Selector, void (*)(const Event&)>& Reactions() {
  static std::multimap<Selector, void (*)(const Event&)> reactions;
  return reactions;
}

std::shared_ptr<const Cause> Extend(const std::shared_ptr<const Cause>& chain,
                                    const Dispatcher::LoadedTrigger& trigger) {
  Cause cause{trigger.module->module->name, trigger.name};
  if (chain && chain->depth < kLongestChain) {
    cause.earlier = chain;
    cause.depth = chain->depth + 1;
  }
  return std::make_shared<const Cause>(std::move(cause));
}

}  // namespace

void Dispatcher::Start(const Module& module) {
  // A deque doesn't move its elements when it grows at the end, and the triggers and bindings keep
  // pointers to them.
  LoadedModule& loaded = modules_.emplace_back(LoadedModule{&module, modules_.size()});
  // Triggers are listed before the module's code runs, since Register ignores a name that it can't
  // find among them.
  for (const Trigger& trigger : module.Triggers()) {
    loaded.triggers.push_back(
        {&loaded, TriggerName(trigger.number), trigger.conditions, trigger.actions});
  }
  LoadedModule* outer = Enter(&loaded);
  module.Load();
  module.main();
  Enter(outer);
}

Dispatcher::LoadedModule* Dispatcher::FindModule(Text name) {
  for (LoadedModule& loaded : modules_) {
    if (loaded.module->name == name) return &loaded;
  }
  return nullptr;
}

void Dispatcher::Register(Text trigger, Text event, Selector selector) {
  if (!running_) return;
  const auto found = std::ranges::find(running_->triggers, trigger, &LoadedTrigger::name);
  if (found == running_->triggers.end()) return;
  // The third registration in the second module started gets (1, 2), so sorting by this pair gives
  // load order first.
  const std::pair order(running_->order, running_->bindings.size());
  running_->bindings.push_back({&*found, std::string(event), selector, order});
  bindings_.emplace(selector, &running_->bindings.back());
}

bool Dispatcher::Switch(Text module, Text name, bool on) {
  LoadedModule* loaded = FindModule(module);
  if (!loaded) return false;
  const auto flip = [&](auto& switches, auto name_of) {
    const auto found = std::ranges::find(switches, name, name_of);
    if (found != switches.end()) found->on = on;
    return found != switches.end();
  };
  // A trigger's name wins; registrations are searched only when no trigger matches.
  return flip(loaded->triggers, &LoadedTrigger::name) || flip(loaded->bindings, &Binding::event);
}

std::vector<Dispatcher::LoadedTrigger*> Dispatcher::Listeners(const Event& event) const {
  std::vector<const Binding*> live;
  const auto collect = [&](const Selector& selector) {
    for (auto [match, end] = bindings_.equal_range(selector); match != end; ++match) {
      if (match->second->on && match->second->trigger->on) live.push_back(match->second);
    }
  };
  collect(event.selector);
  std::ranges::for_each(event.also, collect);
  // Matches arrive grouped by selector, so they need sorting into one common order.
  std::ranges::sort(live, {}, &Binding::order);

  std::vector<LoadedTrigger*> triggers;
  for (const Binding* binding : live) {
    // A trigger bound to several matching selectors runs once, in the place of its earliest live
    // binding.
    if (!Contains(triggers, binding->trigger)) triggers.push_back(binding->trigger);
  }
  return triggers;
}

bool Dispatcher::Dispatch(const Event& event) {
  bool ran = false;
  // The list is complete before the first trigger runs, so a switch or registration made by a
  // handler counts from the next event on.
  for (LoadedTrigger* trigger : Listeners(event)) ran |= Run(*trigger, event);
  return ran;
}

bool Dispatcher::Run(LoadedTrigger& trigger, const Event& event) {
  LoadedModule* outer_module = Enter(trigger.module);
  const Event* outer_event = std::exchange(event_, &event);
  // The chain grows from the event's own cause, not from the one current here, so a posted event
  // still leads back to the run that sent it.
  auto outer_cause = std::exchange(cause_, Extend(event.cause, trigger));

  using Stopwatch = std::chrono::steady_clock;
  const auto start = slowest ? Stopwatch::now() : Stopwatch::time_point();
  const bool ran = Call(trigger);
  if (slowest) {
    const double spent =
        std::chrono::duration<double, std::micro>(Stopwatch::now() - start).count();
    if (spent > slowest->microseconds)
      *slowest = {spent, Concat(cause_->module, " ", trigger.name)};
  }

  cause_ = std::move(outer_cause);
  event_ = outer_event;
  Enter(outer_module);
  if (!outer_module) Service<Scene>().ForgetRemoved();
  return ran;
}

bool Dispatcher::Call(const LoadedTrigger& trigger) {
  Timeline& timeline = Service<Timeline>();
  // A standard exception from the conditions or the actions is logged and counts as a run.
  // Stopping it here lets Run restore the outer state.
  try {
    if (!trigger.conditions()) return false;
    timeline.Add(Entry::Now(Entry::kHandler, "runs"));
    trigger.actions();
  } catch (const std::exception& error) {
    timeline.Fail(Concat("the handler threw: ", error.what()));
  }
  return true;
}

void Raise(const Event& event) {
  Service<Timeline>().AddEvent(event);
  Service<Dispatcher>().Dispatch(event);
  // Reactions follow whether or not a trigger ran, and match the main selector only, not those in
  // also.
  for (auto [match, end] = Reactions().equal_range(event.selector); match != end; ++match) {
    match->second(event);
  }
}

void Post(Event event, Millis delay) {
  Service<Clock>().After(delay, Clock::kMessage, [event = std::move(event)] { Raise(event); });
}

Event Sent(Selector selector, const BoxList& data) {
  Dispatcher& dispatcher = Service<Dispatcher>();
  return {.selector = selector,
          .params = dispatcher.Outgoing(),
          .data = data,
          .cause = dispatcher.CurrentCause()};
}

const Event& CurrentEvent() { return Service<Dispatcher>().CurrentEvent(); }

Reaction::Reaction(Selector selector, void (*react)(const Event&)) {
  Reactions().emplace(selector, react);
}

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

void KivoSetTriggerOnOff(Text trigger, bool on) {
  Dispatcher& dispatcher = Service<Dispatcher>();
  if (const auto* running = dispatcher.Running())
    dispatcher.Switch(running->module->name, trigger, on);
}

void KivoSetEventOnOff(Text event, bool on) { KivoSetTriggerOnOff(event, on); }

TextList getCurrentTriggerStack() {
  TextList chain;
  for (auto* cause = Service<Dispatcher>().CurrentCause().get(); cause;
       cause = cause->earlier.get()) {
    // Causes are walked from newest to oldest, so inserting at the front lists the oldest first: A
    // leading to B leading to C gives A, B, C.
    chain.emplace(chain.begin(), cause->trigger);
  }
  return chain;
}

// The file's code is already linked in; the host only notes who may now be asked for it.
void ExecuteModuleFile(Text name) {
  if (auto* running = Service<Dispatcher>().Running()) running->loaded_files.emplace_back(name);
}

}  // namespace sortie::host
