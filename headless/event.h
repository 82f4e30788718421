// Host events: what selects their triggers, what they carry, and how they are raised.
#pragma once

#include <array>
#include <optional>

#include "headless/event_kinds.h"
#include "headless/params.h"

namespace sortie::headless {

// An event kind with the selecting arguments of its registrar; a flag is 0 or 1.
struct Selector {
  EventKind kind = EventKind::kNone;
  std::array<Id, 3> values{};

  friend auto operator<=>(const Selector&, const Selector&) = default;
};

constexpr Selector Select(UiMessageId id) { return {EventKind::kUICustomMessage, {id}}; }
constexpr Selector Select(FxMessageId id) {
  return {EventKind::kCompetitionEffectCustomMessage, {id}};
}
constexpr Selector Select(MouseEventId id) { return {EventKind::kUIObjectMouseEvent, {id}}; }
constexpr Selector Select(EffectId id) { return {EventKind::kCompetitionEffectPlaying, {id}}; }
constexpr Selector Select(InvokeId id) { return {EventKind::kOnRunInvokeModule, {id}}; }
constexpr Selector Select(CityEventId id) { return {EventKind::kCityCustomEventId, {id}}; }
constexpr Selector Select(CardEventId id) { return {EventKind::kCardCustomEventId, {id}}; }
constexpr Selector Select(ScrambleEventId id) {
  return {EventKind::kScrambleChallengeCustomEventId, {id}};
}
constexpr Selector Select(LoginEventId id) { return {EventKind::kLoginCustomEventId, {id}}; }
constexpr Selector Select(HintEventId id) { return {EventKind::kHintCustomEventId, {id}}; }
constexpr Selector Select(Selector selector) { return selector; }

// "UI_SHOW_TOAST", "UI 1404" for an id without a name, or "FundUpdate 8"; and the way back.
std::string Describe(const Selector& selector);
std::optional<Selector> ParseSelector(Text text);

// A handler's run, and the runs that led to it.
struct Cause {
  Text module;
  Text trigger;
  std::shared_ptr<const Cause> earlier;
  int depth = 0;
};

struct Event {
  Selector selector;
  Params params;
  BoxList data;
  // What the event's own queries answer while it is handled: the fund that changed, an error code.
  Params facts;
  // Further selectors that the same occurrence matches, such as one for each tag of a rule.
  std::vector<Selector> also;
  std::shared_ptr<const Cause> cause;
};

// Runs the event's triggers now, then the host's own reactions. Not for use inside a handler.
void Raise(const Event& event);
// Raises the event after a delay; at 0, once the running handler has returned.
void Post(Event event, Millis delay = 0);
// An event from the running handler, with a copy of its module's outgoing params.
Event Sent(Selector selector, const BoxList& data = {});
// The event being handled; an empty one between events.
const Event& CurrentEvent();

// Declared at namespace scope: what one of the client's own screens does on an event.
struct Reaction {
  Reaction(Selector selector, void (*react)(const Event&));
};

}  // namespace sortie::headless
