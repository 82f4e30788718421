/*
 * Opens an air fight or a paratroop drop with the caster's banner. OpenDrop builds on
 * OpenWithBanner and times the drop scene and the action's pace from the moment it returns.
 */
#include "battle/support/banner_strike.h"

#include "battle/mo/banner.h"
#include "battle/mo/opener.h"
#include "battle/playback.h"
#include "battle/unit_model.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::battle::support {

std::optional<Millis> OpenWithBanner(Model (*model_of)(Unit)) {
  mo::EnterMoStyle();
  global::AIR_FIGHT_SKIP.Set(true);
  // The style and the flag are set before this exit, so they hold for a follow-up too.
  if (mo::SkipFollowUp()) return std::nullopt;
  CloneAllMessageParam();
  const Unit caster = param::source_role.Int();
  return mo::ShowBanner(
      {.speaker = model_of(caster), .side = SideOf(caster), .frame_start = HitMoment()});
}

void OpenDrop(Millis length) {
  const QueueScope queue;
  const auto scene = OpenWithBanner(BaseModel);
  if (!scene) return;
  SendMessageForCompetitionEffectDelay(*scene, FX_PARATROOP_DROP_SCENE);
  mo::SetPace(*scene + length, kDamageWait, *scene + length);
}

}  // namespace sortie::battle::support
