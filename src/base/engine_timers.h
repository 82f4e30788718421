// Running a trigger on one of the host's engine timers. The screens use named timers instead.
#pragma once

#include "host/timers.h"

namespace sortie {

struct EngineTimer {
  Id handle;
};

inline void StartTimer(EngineTimer timer, bool repeat, Millis period) {
  KivoSetTimerPeriodTime(timer.handle, period);
  KivoSetTimerRepeat(timer.handle, repeat);
  KivoSetTimerOnOff(timer.handle, true);
}

inline void TriggerRegisterTimerEvent(Text trigger, Text event, EngineTimer timer) {
  KivoRegisterTimeEvent(trigger, event, timer.handle);
}

// Each call makes a timer of its own, which nothing can stop.
inline void TriggerRegisterPeriodsTimerEvent(Text trigger, Text event, Millis period) {
  const EngineTimer timer{KivoCreateTimer()};
  TriggerRegisterTimerEvent(trigger, event, timer);
  StartTimer(timer, true, period);
}

}  // namespace sortie
