/*
 * Runs two kinds of timers on the shared clock: named ones, which can have an interval, a total
 * time and a bound node, and engine timers known by a handle. A booked callback is not taken back.
 * Instead each booking gets a fresh number, and a callback whose number is no longer the timer's
 * does nothing. A named timer must be started before it is configured, because the setters ignore
 * unknown names. An engine timer gets its handle from KivoCreateTimer and runs once it is switched
 * on.
 */
#include "host/timers.h"

#include <algorithm>
#include <map>

#include "headless/boxes.h"
#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "headless/host.h"
#include "headless/scene/scene.h"
#include "headless/timeline.h"

namespace sortie::host {
namespace {

using namespace headless;
using Nanos = Clock::Nanos;

// One millisecond. Smaller positive intervals are raised to it, which limits how often a timer can
// tick.
constexpr Nanos kShortestInterval = 1'000'000;

struct NamedTimer {
  Nanos started = 0;
  Nanos interval = 0;
  // Counted from the start, like the interval; without it the timer has no end of its own.
  std::optional<Nanos> total;
  std::optional<Id> event;
  Params custom_data;
  std::string node;
  // Tells the bound node from another one that bears the same name later.
  std::uint64_t node_serial = 0;
  // Only the tick that was booked last counts.
  std::uint64_t booking = 0;
};

struct EngineTimer {
  Millis period = 0;
  bool repeat = false;
  std::uint64_t booking = 0;
};

struct Timers {
  std::map<std::string, NamedTimer, std::less<>> named;
  std::map<Id, EngineTimer> engine;
  // Shared by both kinds and raised before use, so 0 is never a valid booking.
  std::uint64_t bookings = 0;
};

NamedTimer* Find(Text name) {
  auto& named = Service<Timers>().named;
  const auto found = named.find(name);
  return found == named.end() ? nullptr : &found->second;
}

Nanos Elapsed(const NamedTimer& timer) { return Service<Clock>().NowInNanos() - timer.started; }

// A timer that was never bound has an empty node name and cannot lose its node.
bool LostItsNode(const NamedTimer& timer) {
  if (timer.node.empty()) return false;
  const SceneNode* node = Service<Scene>().Find(timer.node);
  return !node || node->serial != timer.node_serial;
}

void BookTick(Text name, NamedTimer& timer);

void Tick(const std::string& name, std::uint64_t booking) {
  NamedTimer* timer = Find(name);
  if (!timer || timer->booking != booking) return;
  // The node is checked only here, so a timer whose node is gone stays in the map until its next
  // tick.
  if (LostItsNode(*timer)) return CloseOneTimer(name);
  // The next tick is booked before the event is raised, so a handler that closes or changes the
  // timer has the last word.
  BookTick(name, *timer);
  if (timer->event)
    Raise({.selector = {EventKind::kTimerMatureByEventId, {*timer->event}},
           .facts = {{"timer", name}}});
}

void BookTick(Text name, NamedTimer& timer) {
  // Taking a new number makes any earlier tick of this timer void, even if nothing is booked
  // below.
  timer.booking = ++Service<Timers>().bookings;
  const Nanos elapsed = Elapsed(timer);
  std::optional<Nanos> due = timer.total;
  if (timer.interval > 0) {
    const Nanos interval = std::max(timer.interval, kShortestInterval);
    // The next multiple of the interval since the start, so late ticks do not add up to a drift.
    // With 300 ms, both 300 and 450 ms elapsed lead to 600.
    const Nanos next = (elapsed / interval + 1) * interval;
    // The total cuts the last interval short: with 300 and 1000 ms the ticks come at 300, 600, 900
    // and 1000.
    due = std::min(next, due.value_or(next));
  }
  // At or past the total no tick is booked, but the timer stays readable until it is closed.
  if (!due || *due <= elapsed) return;
  Service<Clock>().After(
      static_cast<double>(*due - elapsed) / 1e6, Clock::kMessage,
      [name = std::string(name), booking = timer.booking] { Tick(name, booking); },
      Clock::kBackground);
}

void BookExpiry(Id handle) {
  Timers& timers = Service<Timers>();
  EngineTimer& timer = timers.engine[handle];
  // The capture gives the timer its new number and remembers the same number for the comparison.
  const auto expire = [handle, booking = timer.booking = ++timers.bookings] {
    const EngineTimer& expired = Service<Timers>().engine[handle];
    if (expired.booking != booking) return;
    if (expired.repeat) BookExpiry(handle);
    Raise({.selector = {EventKind::kEngineTimer, {handle}}});
  };
  // A period below one millisecond, including the initial 0, counts as one.
  Service<Clock>().After(std::max(timer.period, 1.0), Clock::kMessage, expire, Clock::kBackground);
}

}  // namespace

void StartOneTimer(Text timer, bool repeat, Millis period) {
  Command(__func__, {timer, repeat, period});
  NamedTimer& started = Service<Timers>().named[std::string(timer)];
  // Starting a known name again resets everything: total, event, custom data and node are lost.
  started = {.started = Service<Clock>().NowInNanos(), .interval = Clock::ToNanos(period)};
  BookTick(timer, started);
}

// The new interval also counts from the start, not from now: set to 100 ms after 250 ms, it ticks
// next at 300.
void SetTimerProcessAtTimePoint(Text timer, Millis interval) {
  if (NamedTimer* found = Find(timer)) {
    found->interval = Clock::ToNanos(interval);
    BookTick(timer, *found);
  }
}

void SetCurTimerPeriod(Text timer, Millis period) { SetTimerProcessAtTimePoint(timer, period); }

void SetTimerTotalTime(Text timer, Millis total) {
  if (NamedTimer* found = Find(timer)) {
    found->total = Clock::ToNanos(total);
    BookTick(timer, *found);
  }
}

void SetTimerMatureEventId(Text timer, Id event) {
  if (NamedTimer* found = Find(timer)) found->event = event;
}

void SetTimerCustomData(Text timer, Text key, const Box& value) {
  if (!IsFinite(value)) Service<Timeline>().MarkNotFinite(key);
  if (NamedTimer* found = Find(timer)) found->custom_data.Set(key, value);
}

void BindTimerToUINode(Millis delay, Text timer, Text node) {
  Operate(delay, __func__, node, {timer}, [](SceneNode& bound, const Entry& call) {
    // The timer is looked up when the operation runs, since it may have been closed during the
    // delay.
    if (NamedTimer* found = Find(call.args[0].String())) {
      found->node = bound.name;
      found->node_serial = bound.serial;
    }
  });
}

void CloseOneTimer(Text timer) {
  Command(__func__, {timer});
  // A tick still booked finds no timer of that name, or a newer booking, and returns.
  Service<Timers>().named.erase(std::string(timer));
}

std::string GetCurTimerName() { return CurrentEvent().facts["timer"].String(); }

// Gives 0 for an unknown timer, for one without a total and for one whose total has passed.
Millis GetTimerLeftTime(Text timer) {
  const NamedTimer* found = Find(timer);
  if (!found || !found->total) return 0;
  return static_cast<double>(std::max<Nanos>(*found->total - Elapsed(*found), 0)) / 1e6;
}

Box GetTimerCustomData(Text timer, Text key) {
  const NamedTimer* found = Find(timer);
  return found ? found->custom_data[key] : Box();
}

Id KivoCreateTimer() {
  auto& engine = Service<Timers>().engine;
  // The map is ordered, so its last key is the highest: handles 1 and 2 are followed by 3.
  const Id handle = engine.empty() ? 1 : engine.rbegin()->first + 1;
  engine.try_emplace(handle);
  return handle;
}

void KivoRegisterTimeEvent(Text trigger, Text event, Id handle) {
  Service<Dispatcher>().Register(trigger, event, {EventKind::kEngineTimer, {handle}});
}

// An expiry already booked keeps its time; the new period applies from the next booking.
void KivoSetTimerPeriodTime(Id handle, Millis period) {
  Service<Timers>().engine[handle].period = period;
}

void KivoSetTimerRepeat(Id handle, bool repeat) {
  Service<Timers>().engine[handle].repeat = repeat;
}

void KivoSetTimerOnOff(Id handle, bool on) {
  if (on) return BookExpiry(handle);
  // No booking ever has the number 0, so the pending expiry is ignored.
  Service<Timers>().engine[handle].booking = 0;
}

}  // namespace sortie::host
