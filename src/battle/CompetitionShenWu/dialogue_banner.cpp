/*
 * Plays the banner in which the caster speaks, then prepares the duel images of the caster and the
 * main role. ShowBanner returns the moment when it ends, and both images are built for that
 * moment, each with the model its unit wears.
 */
#include "battle/CompetitionShenWu/cut_in.h"
#include "battle/CompetitionShenWu/mo_skills.h"
#include "battle/mo/banner.h"
#include "battle/unit_model.h"
#include "host/texts.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {

using namespace battle;
using namespace battle::mo;

void PlayMoDialogueBanner() {
  const QueueScope queue;
  const Unit caster = param::source_role.Int();
  const Side side = SideOf(caster);
  LogFaculties(caster);
  const Millis end = ShowBanner({.speaker = WornModel(caster), .side = side, .mirrors_head = true});
  if (side == kReverse) CommonLog("the enemy speaks: " + GetLabelText(kBannerLine));
  for (const Unit unit : {caster, param::Main_Role.Int()}) {
    DuelImage(unit).Build(end, WornModel(unit));
  }
}

}  // namespace sortie::competition_shen_wu
