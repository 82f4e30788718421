// The caster steps back and fires a few heavy shells, which then dive on the target.
#include "battle/CompetitionShenWu/cut_in.h"
#include "battle/CompetitionShenWu/mo_skills.h"
#include "battle/mo/hit_scenes.h"
#include "host/texts.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;
using namespace battle::mo;

// The backdrop's zoom and the caster's step back both take this long, and the attack pose starts
// as they end.
constexpr Millis kEntrance = 350;

void ZoomInBackground(CutIn& cut_in) {
  constexpr shots::Clip kFlash{"bisha", 250};
  Sprite(0, kCutInLayer + "_Layer", kCutInLayer, "tgpd-001")
      .Pos(ScreenCentre())
      .Flip(kX)
      .Opacity(100)
      .Scale(200)
      .Run({FadeTo(kEntrance, 255)})
      .Run({ScaleTo(kEntrance, 100)});
  const Node flash = Frames(200, kCutInLayer + "_BiSha", kCutInLayer, kFlash.frames);
  PlayOut(flash.Pos(ScreenCentre()).Scale(cut_in.direction() * 160, 160), kFlash);
  cut_in.Own(RadiateLines(200, 1, 150000, cut_in.direction() * -70))
      .Loop(100)
      .Pos(cut_in.X(-210000), 270000)
      .Opacity(180)
      .ScaleY(80);
}

// Shrinking from 80 to 60 during the move is what makes the caster seem to step back. Only the
// horizontal values carry the direction, so the drawing is mirrored for the other side while its
// height stays the same.
void StepBack(CutIn& cut_in) {
  const double direction = cut_in.direction();
  CommonLog(Concat("caster: ", cut_in.caster()));
  CommonLog(DuelImage(cut_in.caster()).base.Exists() ? "its duel image exists" : "no duel image");
  cut_in.BringInCaster({.base = {cut_in.X(10000), 270000}, .figure_scale = {direction * 80, 80}})
      .Anchor(0, 0);
  cut_in.Figure(0)
      .Run({ScaleTo(kEntrance, direction * 60, 60)})
      .Run({MoveBy(kEntrance, direction * -125000, 100000)});
}

// Returns when the last muzzle flash is over.
Millis Fire(CutIn& cut_in, Millis time, Id shells) {
  constexpr shots::Clip kMuzzleFlash{"openfire_tegong", 200};
  RequestSound(time, "fire_tegong");
  // The time moves on before a shell is fired, so the first flash comes 250 after the sound. Three
  // shells from 1000 flash at 1250, 1500 and 1750. The shell's number goes into the node's name,
  // which keeps flashes that overlap apart.
  for (Id shell = 1; shell <= shells; ++shell) {
    time += 250;
    const Node flash =
        Frames(time, Concat(kCutInLayer, "_BiShaFire", shell), kPlayBase, kMuzzleFlash.frames);
    flash.Pos(cut_in.X(180000), ScreenHeight() / 2).Scale(cut_in.direction() * 400, 400).Z(800);
    PlayOut(cut_in.Own(flash), kMuzzleFlash);
  }
  return time + kMuzzleFlash.Length();
}

}  // namespace

void PlayMoSpecialAttackCutIn() {
  CutIn cut_in("IC_014");
  cut_in.SweepSkillName(kEntrance);
  ZoomInBackground(cut_in);
  StepBack(cut_in);
  cut_in.Attack(kEntrance);
  Glare(cut_in.Figure(kEntrance), 200);
  // The shots wait for the model's own attack animation, so the length of the cut-in differs
  // between models and grows by 250 with each shell. That is why EndAt comes last and takes its
  // time from Fire.
  const Millis posed = kEntrance + GetArmatureActionTimeWithModelId(cut_in.model(), pose::kAttack);
  cut_in.EndAt(Fire(cut_in, posed + 200, param::HitNum.Int()));
}

void PlayMoSpecialAttackHits() {
  PlayDivingShells(param::Role_Index.Int(), global::AOE_HIT_RESULT.String(), param::HitNum.Int());
}

}  // namespace sortie::competition_shen_wu
