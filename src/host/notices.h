// What the server and other players have to say.
#pragma once

#include "host/types.h"

namespace sortie::host {

// The text of the error hint, notice or loudspeaker line being handled, and a line's sender.
std::string GetCurErrorHintStr();
std::string GetCurHintTitle();

// The text with its banned words masked.
std::string FilterStringByShitList(Text text);

inline constexpr Id kDirectLoudspeaker = 1;
inline constexpr Id kQueuedLoudspeaker = 10;

// Lines reach the players as LoudBrd events of their type.
void BroadcastLoudWithType(Id type, Text text);
// Answered by LoudQueueFlash.
void LoadLoudQueueStatus(Id type);
Id GetCurLoudCount(Id type);

}  // namespace sortie::host
