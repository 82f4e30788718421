/*
 * Sends messages to the parts of the game as events and gives handlers the data of the event being
 * handled. Messages without a delay go straight to Post, while delayed ones wait on the virtual
 * clock until SendQueued's callback raises them. The senders differ in the id type that they hand
 * to Select.
 */
#include "host/messages.h"

#include "headless/clock.h"
#include "headless/event.h"
#include "headless/host.h"

namespace sortie::host {
namespace {

using namespace headless;

void SendQueued(Millis delay, Selector message, const BoxList& data) {
  // Sent runs at the time of the call and the callback keeps its event; only Raise waits for the
  // delay.
  Service<Clock>().After(
      delay, Clock::kMessage, [event = Sent(message, data)] { Raise(event); }, Clock::kQueued);
}

}  // namespace

void SendMessageToUI(UiMessageId id, const BoxList& data) { Post(Sent(Select(id), data)); }
void SendMessageToCompetitionEffect(FxMessageId id, const BoxList& data) {
  Post(Sent(Select(id), data));
}
void SendMessageToHint(HintEventId id, const BoxList& data) { Post(Sent(Select(id), data)); }
void SendMessageToLogin(LoginEventId id, const BoxList& data) { Post(Sent(Select(id), data)); }

void SendMessageForUIDelay(Millis delay, UiMessageId id, const BoxList& data) {
  SendQueued(delay, Select(id), data);
}

void SendMessageForCompetitionEffectDelay(Millis delay, FxMessageId id, const BoxList& data) {
  SendQueued(delay, Select(id), data);
}

void SendMessageToCityDelay(Millis delay, CityEventId id, const BoxList& data) {
  SendQueued(delay, Select(id), data);
}

void SendMessageToCardDelay(Millis delay, CardEventId id, const BoxList& data) {
  SendQueued(delay, Select(id), data);
}

void SendMessageToScrambleChallengeDelay(Millis delay, ScrambleEventId id, const BoxList& data) {
  SendQueued(delay, Select(id), data);
}

void SendMessageToLoginDelay(Millis delay, LoginEventId id, const BoxList& data) {
  SendQueued(delay, Select(id), data);
}

// This getter and the two after it read the same current event, without checking its kind.
BoxList GetCompetitionEffectCustomEventData() { return CurrentEvent().data; }
BoxList GetCityCustomEventParams() { return CurrentEvent().data; }
BoxList GetCardCustomEventParams() { return CurrentEvent().data; }

}  // namespace sortie::host
