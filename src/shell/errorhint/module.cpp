// Passes error hints, notices and loudspeaker lines on to the host's screens.
#include "base/text.h"
#include "host/notices.h"
#include "host/texts.h"
#include "shell/common.h"

namespace sortie::errorhint {
namespace {

using shell::Hint;

void ShowErrorHint() {
  param::Client_Hint.Set(GetCurErrorHintStr());
  SendMessageToUI(UI_SHOW_ERROR_BOX);
}

template <UiMessageId... kMessages>
void ShowNotice() {
  param::Text.Set(GetCurErrorHintStr());
  (SendMessageToUI(kMessages), ...);
}

void ShowLine(UiMessageId message, Text after_sender) {
  param::Title.Set(Concat(GetCurHintTitle(), after_sender));
  param::Client_Hint.Set(GetCurErrorHintStr());
  SendMessageToUI(message);
}

void ShowQueuedLine() { ShowLine(UI_QUEUED_LOUDSPEAKER_LINE, ": "); }
void ShowDirectLine() { ShowLine(UI_DIRECT_LOUDSPEAKER_LINE, ""); }

void ShowQueueCount() {
  param::Client_Hint.Set(Concat(GetClientShow("Chattext005"), GetCurLoudCount(kQueuedLoudspeaker)));
  SendMessageToUI(UI_LOUDSPEAKER_QUEUE_COUNT);
}

void SendLine(Id type) {
  BroadcastLoudWithType(type, FilterStringByShitList(param::Text.String()));
}

void SendQueuedLine() {
  SendLine(kQueuedLoudspeaker);
  LoadLoudQueueStatus(kQueuedLoudspeaker);
}

void SendDirectLine() { SendLine(kDirectLoudspeaker); }

constexpr Registration kRegistrations[] = {
    {6, 5, Hint(HINT_SEND_QUEUED_LOUDSPEAKER), SendQueuedLine},
    {7, 6, On<TriggerRegisterEvLoudBrdEvent>(kQueuedLoudspeaker), ShowQueuedLine},
    {8, 7, On<TriggerRegisterEvLoudQueueFlashEvent>(kQueuedLoudspeaker), ShowQueueCount},
    {9, 8, Hint(HINT_SEND_DIRECT_LOUDSPEAKER), SendDirectLine},
    {10, 9, On<TriggerRegisterEvLoudBrdEvent>(kDirectLoudspeaker), ShowDirectLine},
    {5, 4, On<TriggerRegisterEvSystemInformEvent>(),
     ShowNotice<UI_ERROR_HINT_TEXT, UI_SYSTEM_NOTICE_FOLLOW_UP>},
    {3, 2, On<TriggerRegisterEvSystemBrdEvent>(), ShowNotice<UI_SYSTEM_BROADCAST>},
    {4, 3, On<TriggerRegisterEvSystemAttentionEvent>(), ShowNotice<UI_SYSTEM_ATTENTION>},
    {2, 1, On<TriggerRegisterEvErrorHintEvent>(1), ShowErrorHint},
};

}  // namespace

extern const Module kModule{
    .name = "errorhint",
    .identity = "6208f8d8-7817-48c3-a788-9f521b3cf6a9",
    .edition = Edition::kNotice,
    .registrations = kRegistrations,
};

}  // namespace sortie::errorhint
