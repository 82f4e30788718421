/*
 * Reports an achievement's progress through shared parameters, which must all be set before the
 * message is sent.
 */
#include "ui/achievements.h"

#include "host/messages.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"

namespace sortie::ui {

void ReportAchievement(Text name, double progress, double goal) {
  param::min.Set(progress);
  param::max.Set(goal);
  param::achievement_name.Set(name);
  SendMessageForUIDelay(0, UI_REPORT_ACHIEVEMENT);
}

}  // namespace sortie::ui
