/*
 * Notes sound calls on the timeline instead of playing them. The entry is made at the call, so it
 * describes the caller even when the clock adds it later.
 */
#include "host/audio.h"

#include "headless/clock.h"
#include "headless/host.h"
#include "headless/timeline.h"

namespace sortie::host {
namespace {

using namespace headless;

void Sound(Millis delay, Text call, BoxList args) {
  auto play = [entry = Entry::Now(Entry::kSound, call, {}, std::move(args))] {
    Service<Timeline>().Add(entry);
  };
  // Compared in whole nanoseconds, so a delay that converts to zero is noted at once without
  // passing through the clock.
  if (Clock::ToNanos(delay) == 0) return play();
  Service<Clock>().After(delay, Clock::kNodeOperation, std::move(play), Clock::kQueued);
}

}  // namespace

void PlaySoundEffectDelay(Millis delay, Text sound, bool loop) {
  Sound(delay, __func__, {sound, loop});
}
void PlayMusicDelay(Millis delay, Text music, bool loop) { Sound(delay, __func__, {music, loop}); }
void StopPlayMusicDelay(Millis delay) { Sound(delay, __func__, {}); }
void StopPlayMusic() { Sound(0, __func__, {}); }

}  // namespace sortie::host
