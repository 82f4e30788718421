/*
 * Starts a module from its constant tables: Load prepares the random numbers and main enrols the
 * triggers. Triggers lists each trigger once, however many events it is registered for.
 */
#include "base/module.h"

#include <algorithm>
#include <ctime>

#include "base/numbers.h"
#include "base/text.h"

namespace sortie {
namespace {

void InitCustomTriggers(const Module& module) {
  for (const Registration& row : module.registrations) {
    // A trigger with several events has a row for each, and each is enrolled separately.
    row.occasion.enrol(TriggerName(row.trigger), EventName(row.event), row.occasion.selectors);
  }
  // Switching off comes after enrolment, so what is listed here ends up enrolled but inactive.
  for (int trigger : module.triggers_off) KivoSetTriggerOnOff(TriggerName(trigger), false);
  for (int event : module.registrations_off) KivoSetEventOnOff(EventName(event), false);
}

}  // namespace

std::string TriggerName(int number) { return Concat("trigger_____", number); }
std::string EventName(int number) { return Concat("event_____", number); }

void Module::Load() const {
  // The seed counts whole seconds, so modules loaded within the same second use the same one.
  if (edition != Edition::kMinimal) SeedRandom(static_cast<std::uint64_t>(std::time(nullptr)));
  if (edition == Edition::kAccount) ExecuteModuleFile("RandomName");
}

// Modules keep no state of their own, so registering is all there is to starting one.
void Module::main() const { InitCustomTriggers(*this); }

std::vector<Trigger> Module::Triggers() const {
  std::vector<Trigger> triggers(unregistered.begin(), unregistered.end());
  for (const Registration& row : registrations) {
    // The first entry for a number wins, and the unregistered ones are already in the list;
    // actions and conditions of later rows are ignored.
    if (std::ranges::find(triggers, row.trigger, &Trigger::number) == triggers.end()) {
      triggers.push_back({row.trigger, row.actions, row.conditions});
    }
  }
  return triggers;
}

}  // namespace sortie
