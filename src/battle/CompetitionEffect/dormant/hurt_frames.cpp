// The first playbacks of an attack and of its hit.
#include "battle/CompetitionEffect/hit_feedback.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "protocol/params.h"

namespace sortie::competition_effect::dormant {

using namespace battle;

// Opens a queue scope and closes it again, with nothing queued in between.
void PlayEmptyAttack() { const QueueScope queue; }

// Plays the frame list named by effect_res0 once on the target's base, from the moment of the hit.
// Other effect types are ignored, and the removal time is the hit plus exactly one pass at 100 a
// frame.
void PlayHurtFrames() {
  constexpr Id kFrameListEffect = 2;
  constexpr Millis kFrameTime = 100;
  if (param::effect_type0.Int() != kFrameListEffect) return;
  const Unit target = param::target_role.Int();
  const std::string frames = param::effect_res0.String();
  const Millis hit = HitMoment();
  Frames(hit, Concat("RoleNameHurtEffect_", "_", target), BaseName(target), frames)
      .Play(kFrameTime)
      .Z(100)
      .Pos(0, GetHandleHeight(target) / 2)
      .Scale(param::behit_res_rate.Number())
      .RemoveAt(hit + PassTime(frames, kFrameTime));
}

}  // namespace sortie::competition_effect::dormant
