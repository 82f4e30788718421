// Music and sound effects. The callers, not the host, test the player's switches.
#pragma once

#include "host/types.h"

namespace sortie::host {

// These wait on the timeline of the node operations, in the selected queue.
void PlaySoundEffectDelay(Millis delay, Text sound, bool loop);
void PlayMusicDelay(Millis delay, Text music, bool loop);
void StopPlayMusicDelay(Millis delay);

void StopPlayMusic();

}  // namespace sortie::host
