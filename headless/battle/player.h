// Plays the battle record entry by entry, at the pace that the modules ask for.
#pragma once

#include "headless/battle/record.h"
#include "headless/clock.h"
#include "headless/event.h"
#include "host/battle.h"

namespace sortie::headless {

class RecordPlayer {
 public:
  // Starts from the beginning, also in the middle of a playback, once the running handler returns.
  void Play();
  // Jumps past the last entry and reports the battle as over. Nothing unless it is playing.
  void Skip();
  // Ends the playback without an event and cancels the bookings. The record stays readable.
  void Stop();
  // Stops, and puts the units back as they were before the battle.
  void Rewind();
  bool IsPlaying() const { return playing_; }

  // How far the record has been played.
  std::size_t Position() const { return position_; }
  // The same, but for the handler of a booking: where it was booked.
  std::size_t CurrentPosition() const;
  const RecordEntry& Current() const;

  void AddWait(Millis wait);
  void Book(Millis delay, Event booking);

  // What the queries on the current entry answer before the first one.
  RecordEntry standby;
  Id field = 1;
  std::map<TimeSlot, Millis> slots;

 private:
  void Schedule();
  void Advance();
  void Finish();

  bool playing_ = false;
  // Counts the playbacks, so that what an earlier one scheduled does nothing.
  std::uint64_t run_ = 0;
  std::size_t position_ = 0;
  Clock::Nanos resume_at_ = 0;
  std::size_t pending_bookings_ = 0;
  bool waits_for_bookings_ = false;
};

// Reads what the world's `battle` section holds.
void ReadBattle(Input battle);

}  // namespace sortie::headless
