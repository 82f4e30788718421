// The virtual clock, and everything that waits on it.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "host/types.h"

namespace sortie::headless {

class Clock {
 public:
  using Work = std::function<void()>;
  using Nanos = std::int64_t;

  // At one moment, work runs by rank and then in call order.
  enum Rank { kNodeOperation, kMessage, kRecordEntry };
  enum Hold {
    kPlain,
    kQueued,      // Joins the selected queue, and is dropped when that is cleaned.
    kBackground,  // Does not keep a run from ending.
  };

  // Rounds to the clock's grain. A negative delay is 0; one that is not finite fails the run.
  static Nanos ToNanos(Millis delay);

  Millis Now() const { return static_cast<double>(now_) / 1e6; }
  Nanos NowInNanos() const { return now_; }

  // Runs once the current handler has returned, before the clock moves.
  void Soon(Work work) { soon_.push_back(std::move(work)); }
  // A message at delay 0 is run Soon.
  void After(Millis delay, Rank rank, Work work, Hold hold = kPlain);

  void SelectQueue(Text name);
  void CleanQueue(Text name);
  Text SelectedQueue() const { return selected_name_; }

  void RunFor(Millis span);
  // Runs until only background work is left, or for at most `limit`.
  void Settle(Millis limit = 3'600'000);
  // Runs until `done` holds, at most as long as Settle would. Says whether it came to hold.
  bool RunUntil(const std::function<bool()>& done, Millis limit = 3'600'000);

 private:
  struct Queue {
    std::size_t pending = 0;
    std::uint64_t cleanings = 0;
  };
  struct Task {
    Nanos due;
    Rank rank;
    std::uint64_t order;
    Queue* queue;
    std::uint64_t cleanings;
    Work work;

    static bool Later(const Task& a, const Task& b);
  };

  bool Step(Nanos deadline);
  bool HasForegroundWork() const;
  void Run(const Work& work);

  Nanos now_ = 0;
  std::uint64_t calls_ = 0;
  std::size_t steps_at_this_moment_ = 0;
  std::deque<Work> soon_;
  std::vector<Task> heap_;
  std::map<std::string, Queue, std::less<>> queues_;
  Queue unqueued_;
  Queue background_;
  Queue* selected_ = &unqueued_;
  Text selected_name_;
};

}  // namespace sortie::headless
