// Numbered messages. No send runs its receivers before the sending handler has returned.
#pragma once

#include "host/box.h"

namespace sortie::host {

// Each takes a copy of `data` and of the outgoing message params at the call.
void SendMessageToUI(UiMessageId id, const BoxList& data = {});
void SendMessageToCompetitionEffect(FxMessageId id, const BoxList& data = {});
void SendMessageToHint(HintEventId id, const BoxList& data = {});
void SendMessageToLogin(LoginEventId id, const BoxList& data = {});

// These wait on the timeline of the node operations, in the selected queue.
void SendMessageForUIDelay(Millis delay, UiMessageId id, const BoxList& data = {});
void SendMessageForCompetitionEffectDelay(Millis delay, FxMessageId id, const BoxList& data = {});
void SendMessageToCityDelay(Millis delay, CityEventId id, const BoxList& data = {});
void SendMessageToCardDelay(Millis delay, CardEventId id, const BoxList& data = {});
void SendMessageToScrambleChallengeDelay(Millis delay, ScrambleEventId id,
                                         const BoxList& data = {});
void SendMessageToLoginDelay(Millis delay, LoginEventId id, const BoxList& data = {});

// The data list of the message being handled.
BoxList GetCompetitionEffectCustomEventData();
BoxList GetCityCustomEventParams();
BoxList GetCardCustomEventParams();

// Selects the queue that later scheduled work joins ("" for none). The choice is shared by all
// modules and outlives the handler.
void SetQueuePRI(Text queue);
// Drops the queue's pending operations and delayed sends. Running actions go on.
void CleanupQueuePRI(Text queue);

}  // namespace sortie::host
