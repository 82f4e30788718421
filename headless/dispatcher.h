// The trigger runtime: the started modules, their registrations and their switches.
#pragma once

#include <deque>
#include <map>

#include "headless/event.h"

namespace sortie {
struct Module;
}

namespace sortie::headless {

class Dispatcher {
 public:
  struct LoadedModule;

  struct LoadedTrigger {
    LoadedModule* module;
    std::string name;
    bool (*conditions)();
    void (*actions)();
    bool on = true;
  };

  struct Binding {
    LoadedTrigger* trigger;
    std::string event;
    Selector selector;
    // Module load order, then registration order.
    std::pair<std::size_t, std::size_t> order;
    bool on = true;
  };

  struct LoadedModule {
    const Module* module;
    std::size_t order;
    std::deque<LoadedTrigger> triggers;
    std::deque<Binding> bindings;
    TextList loaded_files;
    Params outgoing;
  };

  struct HandlerTime {
    double microseconds = 0;
    std::string handler;
  };

  void Start(const Module& module);
  const std::deque<LoadedModule>& Modules() const { return modules_; }
  LoadedModule* FindModule(Text name);
  // The module whose code is running, if any.
  LoadedModule* Running() const { return running_; }
  // Makes `module` the one that host calls are credited to, and returns the one before.
  LoadedModule* Enter(LoadedModule* module) { return std::exchange(running_, module); }

  void Register(Text trigger, Text event, Selector selector);
  // Switches the trigger or the registration of that name. False when the module has neither.
  bool Switch(Text module, Text name, bool on);

  // Says whether any trigger ran.
  bool Dispatch(const Event& event);
  // Runs one trigger, whatever its switches say.
  bool Run(LoadedTrigger& trigger, const Event& event);

  const Event& CurrentEvent() const { return *event_; }
  const std::shared_ptr<const Cause>& CurrentCause() const { return cause_; }
  // The running module's outgoing params, or the host's own between handlers.
  Params& Outgoing() { return running_ ? running_->outgoing : host_outgoing_; }

  // Once set, keeps the longest run of a handler.
  std::optional<HandlerTime> slowest;

 private:
  std::vector<LoadedTrigger*> Listeners(const Event& event) const;
  bool Call(const LoadedTrigger& trigger);

  std::deque<LoadedModule> modules_;
  std::multimap<Selector, const Binding*> bindings_;
  LoadedModule* running_ = nullptr;
  const Event no_event_{};
  const Event* event_ = &no_event_;
  std::shared_ptr<const Cause> cause_;
  Params host_outgoing_;
};

}  // namespace sortie::headless
