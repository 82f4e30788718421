/*
 * Passes requests to the host's UI: each function first writes the parameters its message needs,
 * then sends the message with a delay. The parameters are global and shared, so a later call
 * overwrites them; ShowGuide and ShowNotice, for instance, both write param::Text.
 */
#include "kit/guide.h"

#include "base/serial_params.h"
#include "host/messages.h"
#include "kit/node.h"
#include "protocol/invoke_ids.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"

namespace sortie {

bool NoviceStepIsOpen(Id step) { return Ask(INVOKE_NOVICE_GUIDE_OPEN, step).Bool(); }

void FinishNoviceStep(Id step, Millis time) {
  param::Encrypt_Data.Set(step);
  SendMessageForUIDelay(time, UI_FINISH_GUIDE_STEP);
}

Point2D GuideBoxOnTheRight() { return {ScreenWidth() - 130000, 155000}; }

void ShowGuide(Millis time, const Guide& guide) {
  // Goes out with no delay, so an old guide is cleared even when the new one is due later.
  ClearGuide();
  param::X_Guide.Set(guide.box.x);
  param::Y_Guide.Set(guide.box.y);
  param::Type_Guide.Set(guide.box_type);
  param::Father.Set(guide.father);
  param::Layer.Set(guide.layer);
  param::Text.Set(guide.words);
  param::X_Finger.Set(guide.finger.x);
  param::Y_Finger.Set(guide.finger.y);
  param::Type_Finger.Set("");
  SendMessageForUIDelay(time, UI_SHOW_GUIDE);
}

void ClearGuide() { SendMessageForUIDelay(0, UI_CLEAR_GUIDE); }

void PlayDrama(Drama drama, UiMessageId next) {
  param::DRAMA_ID.Set(drama);
  // Both lists are emptied, or they would still hold what was last set there.
  param::KEY_ARRAY.Set(BoxList{});
  param::VALUE_ARRAY.Set(BoxList{});
  param::NEXT_INFO.Set(next);
  SendMessageForUIDelay(0, UI_PLAY_DRAMA);
}

Millis ShowNotice(Millis time, Text text) {
  param::Text.Set(text);
  SendMessageForUIDelay(time, UI_SHOW_NOTICE_TEXT);
  // Nothing waits here: a notice at 500 returns 2050, and the caller has to schedule its next step
  // from that.
  return time + 1550;
}

void ExitBy(Text type, Millis time) {
  param::ExitType.Set(type);
  SendMessageForUIDelay(time, UI_EXIT_BY_TYPE);
}

}  // namespace sortie
