// The module frame: a module is its identity and a table that joins host events to handlers.
#pragma once

#include <array>
#include <span>

#include "host/events.h"

namespace sortie {

// A host event, as the registrar to call and the arguments that select its occurrences.
struct Occasion {
  using Selectors = std::array<Id, 3>;
  void (*enrol)(Text trigger, Text event, const Selectors& selectors);
  Selectors selectors;
};

// On<TriggerRegisterEvFundUpdateEvent>(1000) is an update of the diamonds.
template <auto kRegistrar, class... Arguments>
constexpr Occasion On(Arguments... arguments) {
  const auto enrol = [](Text trigger, Text event, const Occasion::Selectors& selectors) {
    [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
      kRegistrar(trigger, event, static_cast<Arguments>(selectors[kIndex])...);
    }
    (std::index_sequence_for<Arguments...>{});
  };
  return {enrol, {static_cast<Id>(arguments)...}};
}

constexpr Occasion GlobelParamInit() { return On<TriggerRegisterEvGlobelParamInitEvent>(); }
constexpr Occasion UiMessage(UiMessageId id) {
  return On<TriggerRegisterEvUICustomMessageEvent>(id);
}
constexpr Occasion FxMessage(FxMessageId id) {
  return On<TriggerRegisterEvCompetitionEffectCustomMessageEvent>(id);
}
constexpr Occasion EffectPlaying(EffectId id) {
  return On<TriggerRegisterEvCompetitionEffectPlayingEvent>(id);
}
constexpr Occasion Mouse(MouseEventId id) { return On<TriggerRegisterUIObjectMouseEventEvent>(id); }
constexpr Occasion TimerTick(Id id) { return On<TriggerRegisterEvTimerMatureByEventIdEvent>(id); }

inline bool Always() { return true; }
// The actions of a trigger that is meant to be empty.
inline void DoNothing() {}

struct Trigger {
  int number;
  void (*actions)();
  bool (*conditions)() = Always;
};

struct Registration {
  int trigger;
  int event;
  Occasion occasion;
  void (*actions)();
  bool (*conditions)() = Always;
};

std::string TriggerName(int number);
std::string EventName(int number);

// Which cut of the base library the host can call by name in a module.
enum class Edition {
  kComplete,
  kStandard,
  kAccount,
  kRequest,
  kRelay,
  kPatch,
  kStatus,
  kChallenge,
  kNotice,
  kTrimmed,
  kMinimal,
};

struct Module {
  Text name;
  Text identity;
  Edition edition;
  std::span<const Registration> registrations = {};
  std::span<const int> triggers_off = {};
  std::span<const int> registrations_off = {};
  std::span<const Trigger> unregistered = {};

  // What the host calls: Load, then main, then the triggers as their events occur.
  void Load() const;
  void main() const;
  Text getUUID() const { return identity; }
  // Every trigger that the module defines, each once.
  std::vector<Trigger> Triggers() const;
};

}  // namespace sortie
