// The record of a run: everything that happened, in order.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>

#include "headless/event.h"
#include "host/actions.h"

namespace sortie::headless {

struct Entry {
  enum Kind { kNote, kEvent, kHandler, kNode, kSound, kCommand, kLog, kNotFinite, kFailure };

  // An entry for a call that the running handler, or else the host, is making.
  static Entry Now(Kind kind, Text call, Text subject = {}, BoxList args = {});

  Kind kind;
  Millis time = 0;
  // Who made the call or sent the event; empty for the host.
  Text module;
  Text trigger;
  // The host function's name. It must outlive the run, as __func__ does.
  Text call;
  // The node, or the words of a note, log line or failure.
  std::string subject;
  // What follows the delay and the node in the call, or an event's data.
  BoxList args;
  ActionList actions;
  Selector event;
  Params params;
  // The node, or the parent, was not there.
  bool dropped = false;
};

// Ends a run that cannot go on.
struct RunFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Timeline {
 public:
  // Stamps the entry with the time of now.
  void Add(Entry entry);
  void AddEvent(const Event& event);
  // Both make the run end as a failure, but let it go on.
  void Fail(Text what) { Add(Entry::Now(Entry::kFailure, "FAILED", what)); }
  void MarkNotFinite(Text what) { Add(Entry::Now(Entry::kNotFinite, "NOT FINITE", what)); }

  const std::deque<Entry>& Entries() const { return entries_; }
  const std::vector<Entry>& Failures() const { return failures_; }
  void Clear();

  // Switched off, only failures are kept; the counts go on.
  bool recording = true;
  std::size_t handlers = 0;
  std::size_t operations = 0;
  std::size_t dropped = 0;

 private:
  // Not a vector, whose growing would stall whichever handler happened to be running.
  std::deque<Entry> entries_;
  std::vector<Entry> failures_;
};

// Shows a command of the layer in the timeline. Its answer, which changes the player's state and
// raises the events, runs once the handler has returned.
void Command(Text call, BoxList args = {}, std::function<void()> answer = nullptr);

// What happened, without when and by whom.
std::string Describe(const Entry& entry);

}  // namespace sortie::headless
