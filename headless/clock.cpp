/*
 * Runs delayed work in a fixed order on a clock that moves only when told to. Zero-delay messages
 * wait in a plain queue that is emptied first; the rest sit in a heap sorted by due time, rank and
 * call order. Counters of pending work tell a run when only background tasks remain.
 */
#include "headless/clock.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "headless/host.h"
#include "headless/timeline.h"
#include "host/messages.h"

namespace sortie::headless {
namespace {

// The longest delay is 1e18 ns, and with the end of time at 8e18 their sum still fits in 64 bits.
constexpr Millis kLongestDelay = 1e12;
constexpr Clock::Nanos kEndOfTime = 8'000'000'000'000'000'000;
constexpr std::size_t kMostStepsAtOneMoment = 200'000;

}  // namespace

Clock::Nanos Clock::ToNanos(Millis delay) {
  if (!std::isfinite(delay)) {
    Service<Timeline>().MarkNotFinite("a delay");
    return 0;
  }
  return std::llround(std::clamp(delay, 0.0, kLongestDelay) * 1e6);
}

// The standard heap keeps its largest element in front, so comparing by "later" puts the earliest
// task there.
bool Clock::Task::Later(const Task& a, const Task& b) {
  return std::tie(a.due, a.rank, a.order) > std::tie(b.due, b.rank, b.order);
}

void Clock::After(Millis delay, Rank rank, Work work, Hold hold) {
  const Nanos wait = ToNanos(delay);
  if (wait == 0 && rank == kMessage && hold != kBackground) return Soon(std::move(work));

  Queue* queue = hold == kQueued ? selected_ : hold == kPlain ? &unqueued_ : &background_;
  ++queue->pending;
  const Nanos due = std::min(now_ + wait, kEndOfTime);
  // The task remembers how often its queue had been cleaned, and a later mismatch marks it as
  // dropped.
  heap_.push_back({due, rank, calls_++, queue, queue->cleanings, std::move(work)});
  std::ranges::push_heap(heap_, Task::Later);
}

void Clock::SelectQueue(Text name) {
  if (name.empty()) {
    selected_name_ = {};
    selected_ = &unqueued_;
    return;
  }
  auto& [kept_name, queue] = *queues_.try_emplace(std::string(name)).first;
  // Map nodes do not move, so the name and the pointer stay valid. That is why cleaning resets a
  // queue in place rather than erasing it.
  selected_name_ = kept_name;
  selected_ = &queue;
}

void Clock::CleanQueue(Text name) {
  if (const auto found = queues_.find(name); found != queues_.end()) {
    found->second = {.pending = 0, .cleanings = found->second.cleanings + 1};
  }
}

void Clock::RunFor(Millis span) {
  const Nanos deadline = std::min(now_ + ToNanos(span), kEndOfTime);
  steps_at_this_moment_ = 0;
  while (Step(deadline)) {
  }
  now_ = deadline;
}

void Clock::Settle(Millis limit) {
  RunUntil([] { return false; }, limit);
}

bool Clock::RunUntil(const std::function<bool()>& done, Millis limit) {
  const Nanos deadline = std::min(now_ + ToNanos(limit), kEndOfTime);
  steps_at_this_moment_ = 0;
  while (!done()) {
    if (!HasForegroundWork() || !Step(deadline)) return false;
  }
  return true;
}

bool Clock::HasForegroundWork() const {
  return !soon_.empty() || unqueued_.pending > 0 ||
         std::ranges::any_of(queues_, [](const auto& named) { return named.second.pending > 0; });
}

bool Clock::Step(Nanos deadline) {
  if (!soon_.empty()) {
    const Work work = std::move(soon_.front());
    soon_.pop_front();
    Run(work);
    return true;
  }
  if (heap_.empty() || heap_.front().due > deadline) return false;

  std::ranges::pop_heap(heap_, Task::Later);
  const Task task = std::move(heap_.back());
  heap_.pop_back();
  // A dropped task leaves the clock alone. Its queue's pending count was already zeroed by the
  // cleaning, so lowering it again would wrap around.
  if (task.cleanings != task.queue->cleanings) return true;

  --task.queue->pending;
  if (task.due > now_) steps_at_this_moment_ = 0;
  now_ = task.due;
  Run(task.work);
  return true;
}

void Clock::Run(const Work& work) {
  if (++steps_at_this_moment_ > kMostStepsAtOneMoment) {
    throw RunFailed("a message loop never lets the clock move");
  }
  work();
}

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

void SetQueuePRI(Text queue) { Service<Clock>().SelectQueue(queue); }
void CleanupQueuePRI(Text queue) { Service<Clock>().CleanQueue(queue); }

}  // namespace sortie::host
