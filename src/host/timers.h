#pragma once

#include "host/box.h"

namespace sortie::host {

// Named timers. Starting one that runs replaces it; the settings that follow count from the start.
void StartOneTimer(Text timer, bool repeat, Millis period);
// Both set the time between ticks.
void SetTimerProcessAtTimePoint(Text timer, Millis interval);
void SetCurTimerPeriod(Text timer, Millis period);
// The last tick has 0 left. A total of 0 never ticks; without one a timer ticks until closed.
void SetTimerTotalTime(Text timer, Millis total);
// The event that every tick raises.
void SetTimerMatureEventId(Text timer, Id event);
void SetTimerCustomData(Text timer, Text key, const Box& value);
// The timer ends with the node.
void BindTimerToUINode(Millis delay, Text timer, Text node);
void CloseOneTimer(Text timer);

// The timer whose tick is being handled.
std::string GetCurTimerName();
Millis GetTimerLeftTime(Text timer);
Box GetTimerCustomData(Text timer, Text key);

// Engine timers: each expiry runs the triggers registered on the handle.
Id KivoCreateTimer();
void KivoRegisterTimeEvent(Text trigger, Text event, Id handle);
void KivoSetTimerPeriodTime(Id handle, Millis period);
void KivoSetTimerRepeat(Id handle, bool repeat);
void KivoSetTimerOnOff(Id handle, bool on);

}  // namespace sortie::host
