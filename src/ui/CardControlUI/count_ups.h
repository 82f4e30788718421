// The six labels of a reveal that count up while their timers run. Whoever builds the labels starts
// the timers.
#pragma once

#include "host/types.h"

namespace sortie::card_control_ui {

struct CountUp {
  enum Unit { kHundredthsOfPercent, kHundredths, kPercent };

  Id tick;
  Text timer;
  Text value_key;
  Text label;
  Unit unit;
  Millis text_delay;
};

inline constexpr CountUp kCountUps[] = {
    {4001, "DrawCards_BHGL_Timer", "BHGLnum", "_BHGLNum", CountUp::kHundredthsOfPercent, 1000},
    {4011, "DrawCards_FWBZX_Timer", "TempX", "_FWBZNum1", CountUp::kHundredths, 1100},
    {4012, "DrawCards_FWBZY_Timer", "TempY", "_FWBZNum2", CountUp::kHundredths, 1100},
    {4013, "DrawCards_FWBZZ_Timer", "TempZ", "_FWBZNum3", CountUp::kHundredths, 1100},
    {4021, "DrawCards_GL_Timer", "GLnum", "_GLNum", CountUp::kPercent, 1200},
    {4031, "DrawCards_FZ_Timer", "FZnum", "_FZNum", CountUp::kHundredthsOfPercent, 1300},
};

// On a tick of its timer.
void ShowCount(const CountUp& count);

}  // namespace sortie::card_control_ui
