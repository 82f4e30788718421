// Delivers a message after a number of equal steps. A chain lives in its messages' params alone.
#include "battle/CompetitionEffect/director.h"
#include "host/messages.h"
#include "protocol/fx_messages.h"
#include "protocol/params.h"

namespace sortie::competition_effect {

void SendByRelay(Millis time, FxMessageId id) {
  constexpr double kSteps = 5;
  param::Step_Num.Set(kSteps);
  param::Delay_Time.Set(time / kSteps);
  param::Msg_ID.Set(id);
  SendMessageForCompetitionEffectDelay(time / kSteps, FX_RELAY);
}

void SteppedRelay() {
  const double steps_left = param::Step_Num.Number() - 1;
  const Millis step = param::Delay_Time.Number();
  if (steps_left <= 1) {
    return SendMessageForCompetitionEffectDelay(step,
                                                static_cast<FxMessageId>(param::Msg_ID.Int()));
  }
  CloneAllMessageParam();
  param::Step_Num.Set(steps_left);
  SendMessageForCompetitionEffectDelay(step, FX_RELAY);
}

}  // namespace sortie::competition_effect
