/*
 * Steps through the battle record on the host's clock and raises an event for each entry. Advance
 * schedules the following step before it raises an entry, and handlers stretch the pace through
 * AddWait or book events of their own through Book. Pending bookings can hold the playback back
 * until the last of them has been raised. Everything scheduled carries the number of its run, so
 * Stop cancels it by counting that number up. The functions in the host namespace are the modules'
 * way into the same player.
 */
#include "headless/battle/player.h"

#include <algorithm>
#include <utility>

#include "headless/host.h"
#include "headless/scenario/scenario.h"
#include "headless/scenario/world.h"
#include "headless/scene/scene.h"
#include "headless/text_map.h"
#include "headless/timeline.h"
#include "protocol/forms.h"

namespace sortie::headless {
namespace {

// The fact that ties a booked event to the record position at which it was booked.
constexpr Text kBookedAt = "booked_at";

// Most entries go out under the selector of their model and type, and also under that of the type
// alone. Frame entries lead with their own event kind and keep both of those as extras, while
// natural changes and walks have just their own.
Event EventOf(const RecordEntry& entry) {
  const Selector of_model{EventKind::kTemplateProcessCompetitionAction,
                          {entry.model, entry.type, 1}};
  const Selector of_any_model{EventKind::kProcessCompetitionAction, {entry.type}};
  const auto frame = [&](EventKind kind, Id about) {
    return Event{.selector = {kind}, .data = {about}, .also = {of_model, of_any_model}};
  };
  if (entry.type == kTurnBeginEntry) return frame(EventKind::kCompetitionTurnBegin, entry.turn);
  if (entry.type == kActionBeginEntry)
    return frame(EventKind::kCompetitionActionBegin, entry.actor);
  if (entry.type == kActionEndEntry) return frame(EventKind::kCompetitionActionEnd, entry.actor);
  if (entry.type == kNaturalChange)
    return {.selector = {EventKind::kRoleCompetitionAttrAdd}, .data = {entry.subject}};
  if (entry.type == kUnitWalk)
    return {.selector = {EventKind::kRoleCompetitionMove}, .data = {entry.subject}};
  return {.selector = of_model, .data = {entry.actor, entry.subject}, .also = {of_any_model}};
}

const WorldSection kBattle("battle", ReadBattle);

// An object is read and then played, "play" replays the record already there, and "skip" returns
// before Play is reached.
const StepKind kBattleStep("battle", [](Input battle, Input) {
  RecordPlayer& player = Service<RecordPlayer>();
  if (battle.IsObject()) {
    ReadBattle(battle);
  } else if (battle.String() == "skip") {
    return player.Skip();
  } else if (battle.String() != "play") {
    battle.Fail("expected \"play\", \"skip\" or a battle");
  }
  player.Play();
});

}  // namespace

void ReadBattle(Input battle) {
  RecordPlayer& player = Service<RecordPlayer>();
  // A new record makes the old position meaningless. A new turn needs the rewind too, because
  // standby answers only while the position has no entry.
  if (battle.Find("record") || battle.Find("turn")) player.Rewind();
  if (const auto record = battle.Find("record")) Service<Record>().Read(*record);
  battle.Read("field", player.field);
  battle.Read("turn", player.standby.turn);
  battle.Read("skill", player.standby.skill);
  battle.Read("step_duration", player.slots[kStepDurationSlot]);
  battle.Read("hit_moment", player.slots[kHitMomentSlot]);
}

void RecordPlayer::Play() {
  // Must come before playing_ is set, since the Stop inside it clears that flag.
  Rewind();
  slots.clear();
  playing_ = true;
  Service<Scene>().Create("Main_Round_Text", kBattleLayer, "label");
  Post({.selector = {EventKind::kCompetitionStart}});
  Schedule();
}

void RecordPlayer::Skip() {
  if (!playing_) return;
  // Queries made after a skip then see the last entry, as they would after a full playback.
  position_ = Service<Record>().Size();
  Finish();
}

void RecordPlayer::Stop() {
  playing_ = false;
  // Callbacks already on the clock compare their own number with this one and do nothing once it
  // has moved on. They need not be removed.
  ++run_;
  resume_at_ = 0;
  pending_bookings_ = 0;
  waits_for_bookings_ = false;
}

void RecordPlayer::Rewind() {
  Stop();
  position_ = 0;
}

// A booked event may come due several entries later, yet its handler must see the entry that
// caused it.
std::size_t RecordPlayer::CurrentPosition() const {
  const Params& facts = CurrentEvent().facts;
  return facts.Has(kBookedAt) ? static_cast<std::size_t>(facts[kBookedAt].Int()) : position_;
}

const RecordEntry& RecordPlayer::Current() const {
  const RecordEntry* entry = Service<Record>().Find(CurrentPosition());
  return entry ? *entry : standby;
}

void RecordPlayer::AddWait(Millis wait) {
  if (!playing_) return;
  // Waits add up instead of overlapping: at 1000 ms, asking for 300 and then 200 resumes at 1500.
  // A resume time already past counts as now.
  resume_at_ = std::max(resume_at_, Service<Clock>().NowInNanos()) + Clock::ToNanos(wait);
}

void RecordPlayer::Book(Millis delay, Event booking) {
  // Taken when booking, not when due. A handler that was itself booked passes its own position on
  // to what it books.
  booking.facts.Set(kBookedAt, CurrentPosition());
  ++pending_bookings_;
  Service<Clock>().After(delay, Clock::kMessage, [this, run = run_, booking = std::move(booking)] {
    if (run != run_) return;
    // Counted down before the event is raised, so that a handler that books again leaves the right
    // count.
    --pending_bookings_;
    Raise(booking);
    // Read after the event, because its handler may have stopped the playback, which clears the
    // flag and must not be followed by another step.
    if (std::exchange(waits_for_bookings_, false)) Schedule();
  });
}

void RecordPlayer::Schedule() {
  Clock& clock = Service<Clock>();
  // Nanoseconds to milliseconds. The result is zero or negative when no wait is outstanding.
  const Millis wait = static_cast<double>(resume_at_ - clock.NowInNanos()) / 1e6;
  clock.After(wait, Clock::kRecordEntry, [this, run = run_] {
    if (run == run_) Advance();
  });
}

void RecordPlayer::Advance() {
  // Waits are asked for after the next step has been scheduled.
  if (resume_at_ > Service<Clock>().NowInNanos()) return Schedule();

  const RecordEntry* next = Service<Record>().Find(position_ + 1);
  // Entries that need the bookings done wait for them, and so does the end of the record. No step
  // is scheduled meanwhile; the callback in Book takes the playback up again.
  waits_for_bookings_ = pending_bookings_ > 0 && (!next || next->awaits_bookings);
  if (waits_for_bookings_) return;
  if (!next) return Finish();

  // Moved before the event is raised, so that its handlers find this entry as the current one.
  ++position_;
  // Scheduled before the event as well: a handler that stops or restarts the playback then
  // outdates this step. Scheduled afterwards, it would carry the new run number and go on
  // regardless.
  Schedule();
  Raise(EventOf(*next));
}

void RecordPlayer::Finish() {
  // The playback is over by the time handlers hear of it, but the position stays on the last entry
  // for their queries.
  Stop();
  Post({.selector = {EventKind::kCompetitionOver}});
}

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

Id CompetitionFieldType() { return Service<RecordPlayer>().field; }

void delayProcessNextCompetitionProto(Millis wait) {
  Command(__func__, {wait});
  Service<RecordPlayer>().AddWait(wait);
}

void SetCompetitionAccelerate(double speed) { Command(__func__, {speed}); }

void SetCompetitionCustomTime(TimeSlot slot, Millis time) {
  Command(__func__, {slot, time});
  Service<RecordPlayer>().slots[slot] = time;
}

Millis GetCompetitionCustomTime(TimeSlot slot) {
  return ValueOr(Service<RecordPlayer>().slots, slot);
}

void playCompetitionEffect(EffectId effect, const BoxList& data) {
  Post(Sent(Select(effect), data));
}
BoxList GetCompetitionEffectPlayData() { return CurrentEvent().data; }

void bespokeProcessCompetitionModel(Millis delay, Id implementation, const BoxList& data) {
  const Selector due{EventKind::kInitiativeProcessCompetitionModel, {implementation}};
  // The delay runs on the clock, and the event keeps the current record position for the queries
  // of its handler.
  Service<RecordPlayer>().Book(delay, Sent(due, data));
}

BoxList GetCompetitionEventdata() { return CurrentEvent().data; }

void CleanupAllCompetitionTask() {
  Command(__func__);
  // Ends without a CompetitionOver event, unlike Skip.
  Service<RecordPlayer>().Stop();
}

}  // namespace sortie::host
