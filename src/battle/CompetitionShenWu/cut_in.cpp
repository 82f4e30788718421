/*
 * Carries out the beats that a cut-in is made of, from covering the screen to removing its nodes.
 * The constructor reads the caster from the message parameters, and the later calls reuse its
 * side, model and image. BringInCaster stages the figure before Attack poses it. EndAt deals with
 * the nodes registered through Own, so it belongs after the last of them.
 */
#include "battle/CompetitionShenWu/cut_in.h"

#include "base/lists.h"
#include "battle/unit_model.h"
#include "host/texts.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {

using namespace battle;

void LogFaculties(Unit unit) {
  const IdList held = HeldFaculties(unit);
  for (const Faculty faculty : GetCompetitionUnitVisibleSkillFaculties(unit)) {
    const std::string hex = EncryptDataToHexString(faculty);
    CommonLog("faculty: " + hex);
    if (Contains(held, faculty)) CommonLog("held faculty: " + hex);
  }
}

CutIn::CutIn(Text colour)
    : caster_(param::source_role.Int()),
      side_(SideOf(caster_)),
      model_(WornModel(caster_)),
      image_(caster_) {
  CommonLog("skill: " + EncryptDataToHexString(global::CURRENT_SKILLID.Get()));
  mo::CoverScreen(colour);
  PlaySound(0, "start_attack");
  LogFaculties(caster_);
}

void CutIn::SweepSkillName(Millis duration) { Own(mo::SweepSkillName(0, side_, duration)); }

Node CutIn::BringInCaster(const mo::Staging& staging) {
  image_.Stage(staging);
  // Owning the base is what makes the caster's image go in EndAt.
  return Own(image_.base);
}

void CutIn::Attack(Millis time) const {
  // Blinking is switched off first, at the same moment as the pose and the voice line.
  SetLive2dEyeBlinkEnable(time, image_.figure, false);
  Perform(Figure(time), pose::kAttack);
  RequestVoice(time, model_, voice::kAttack, image_.figure);
}

void CutIn::EndAt(Millis time) const {
  nodes_.RemoveAt(time);
  for (const Text name : nodes_.names()) CommonLog(Concat(name, " goes at ", time));
}

}  // namespace sortie::competition_shen_wu
