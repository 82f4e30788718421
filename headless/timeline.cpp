/*
 * Writes the record of a run and derives its counts and failures from it. Host calls arrive
 * through Command or Entry::Now, which note the cause that is running, and events through
 * AddEvent, which uses the cause carried by the event and hides secrets. Both end in
 * Timeline::Add, which stamps the time. Describe turns an entry into text, also for the report on
 * numbers that are not finite.
 */
#include "headless/timeline.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "headless/boxes.h"
#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "headless/host.h"
#include "headless/scene/motion.h"
#include "headless/shell/secrets.h"

namespace sortie::headless {
namespace {

bool HoldsOnlyFiniteNumbers(const Entry& entry) {
  const auto finite_action = [](const UIAction& action) {
    return std::ranges::all_of(action.values, [](double value) { return std::isfinite(value); });
  };
  return std::ranges::all_of(entry.args, IsFinite) &&
         std::ranges::all_of(entry.actions, finite_action);
}

// No cause means that the host itself is acting, so module and trigger stay empty.
Entry CausedBy(const Cause* cause, Entry::Kind kind) {
  return cause ? Entry{.kind = kind, .module = cause->module, .trigger = cause->trigger}
               : Entry{kind};
}

}  // namespace

Entry Entry::Now(Kind kind, Text call, Text subject, BoxList args) {
  Entry entry = CausedBy(Service<Dispatcher>().CurrentCause().get(), kind);
  entry.call = call;
  entry.subject = subject;
  entry.args = std::move(args);
  return entry;
}

void Timeline::Add(Entry entry) {
  entry.time = Service<Clock>().Now();
  ++(entry.kind == Entry::kHandler ? handlers : operations);
  if (entry.dropped) ++dropped;
  // Failures are copied before the recording switch is looked at, so they are kept even when it is
  // off.
  if (entry.kind == Entry::kFailure || entry.kind == Entry::kNotFinite) failures_.push_back(entry);
  if (!HoldsOnlyFiniteNumbers(entry)) {
    // The report carries only text, no args or actions, so this call goes one level deep and ends.
    // It stands before the entry it describes.
    Add({.kind = Entry::kNotFinite,
         .module = entry.module,
         .trigger = entry.trigger,
         .call = "NOT FINITE",
         .subject = Describe(entry)});
  }
  if (recording) entries_.push_back(std::move(entry));
}

void Timeline::AddEvent(const Event& event) {
  Entry entry = CausedBy(event.cause.get(), Entry::kEvent);
  entry.event = event.selector;
  entry.args = event.data;
  entry.params = WithoutSecrets(event);
  Add(std::move(entry));
}

// The counts of handlers, operations and dropped entries are left as they are.
void Timeline::Clear() {
  entries_.clear();
  failures_.clear();
}

void Command(Text call, BoxList args, std::function<void()> answer) {
  Service<Timeline>().Add(Entry::Now(Entry::kCommand, call, {}, std::move(args)));
  // The command is recorded now, but its answer is handed to the clock, so the caller cannot rely
  // on its effects yet.
  if (answer) Service<Clock>().Soon(std::move(answer));
}

std::string Describe(const Entry& entry) {
  std::string text = entry.kind == Entry::kEvent ? Describe(entry.event) : std::string(entry.call);
  if (!entry.subject.empty()) text += Concat(text.empty() ? "" : " ", entry.subject);
  if (!entry.args.empty()) text += " " + Describe(Box(entry.args));
  for (const UIAction& action : entry.actions) text += " " + Describe(action);
  if (!entry.params.Items().empty()) text += " " + Describe(entry.params);
  return entry.dropped ? text + " (dropped)" : text;
}

}  // namespace sortie::headless
