/*
 * Swaps a weapon's flat shot for a beam when the attacker has the laser unit's look, and fires it
 * unchanged otherwise.
 */
#include "battle/shots/laser.h"

#include "host/cards.h"
#include "kit/requests.h"

namespace sortie::battle::shots {
namespace {

constexpr Card kLaserCard = 7003;

FlatShot AsBeam(FlatShot look) {
  // `look` is a copy, so the weapon's own stays as it was. Its course, chase, rest and decorations
  // carry over to the beam.
  look.gun = kLaser;
  look.muzzle_inset = 580000;
  look.shell_inset = -300000;
  look.shell_scale = {50, 100};
  look.spark = "";
  return look;
}

void LaserBurst(const Shot& shot, Millis time) {
  constexpr Clip kBurst{"jiguangbaozha_lbd", 250};
  PlaySound(time, "laser_boom");
  PlayOut(Spawn(time, kBurst).Pos(ScreenCentre()).ScaleX(shot.direction() * 100).Z(800), kBurst);
}

}  // namespace

bool IsLaserUnit(Unit unit) {
  // Compares appearances and not cards, so any unit with this look counts.
  return GetCompetitionUnitAppearanceId(unit) == GetCardGenerationUnitAppearance(kLaserCard, 1);
}

Millis FireShellOrBeam(const Shot& shot, const FlatShot& look, Millis fire) {
  if (!IsLaserUnit(shot.attacker)) return FireFlatShot(shot, look, fire);

  const Millis arrival = FireFlatShot(shot, AsBeam(look), fire);
  if (!shot.FliesPast()) LaserBurst(shot, arrival);
  return arrival;
}

}  // namespace sortie::battle::shots
