// A fighter's machine guns, shown as an aircraft's whoever fires them.
#include "battle/AirCraft/attack_shots.h"
#include "battle/shots/gun_duel.h"
#include "kit/requests.h"

namespace sortie::aircraft::dormant {
namespace {

using namespace battle::shots;

constexpr Clip kImpact{"zidanjizhong", 200};

// The flame and the tracers on the attacker's close-up. Returns when the tracers end.
Millis FireGuns(const Shot& shot, const Node& image, double passes, double flame_tilt,
                double tracer_tilt) {
  // Flame and tracers get the same number of passes, but only the end of the tracers is returned.
  const Clip flame{"qiangkouhuoyan", 100, passes};
  const Clip tracers{"zidankaihuo", 100, passes};
  const Node muzzle = GunfireOn(shot, image, flame).Anchor(30, 50);
  if (flame_tilt != 0) muzzle.Rotate(flame_tilt);
  PlayOut(muzzle, flame);
  return PlayOut(GunfireOn(shot, image, tracers).Rotate(tracer_tilt).Anchor(0, 50), tracers);
}

Millis FireAtGround(const Shot& shot, Millis time) {
  const Node image(FindCloseUp(shot.attacker).image, time);
  image.Run({PullUp(kBy, GunX(shot), 130000)}, kFlightTag);
  // The result lies 600 ms before the tracers end, so that they are still running at the moment it
  // names. The shot at an aircraft uses 400 ms.
  return FireGuns(shot, image, 4, 35, 35) - 600;
}

Millis StrikeGround(const Shot& shot, Millis time) {
  RakeGround(shot, time,
             {.stream = {"dansuojipao_feixing", 200},
              .length = 1500,
              .distance = 550000,
              .puffs = 5,
              .puff_spacing = 50000});
  // The hit comes 1200 ms in, while the rake, with its length of 1500, still has 300 ms to go. The
  // clip and its sound both start from this value, so change it here to keep them together.
  const Millis impact = time + 1200;
  PlayOut(Bullets(shot, impact, kImpact, {565000, -300000})
              .Rotate(35)
              .Anchor(100, 50)
              .Run({MoveBy(1000, 70000, 200000)}, kFlightTag),
          kImpact);
  PlaySound(impact, kBulletsHitSound);
  // Does not include the start time: the result is 1400 whenever the strike begins, which is 200
  // ms after the hit at 1200.
  return 1400;
}

Millis FireAtAircraft(const Shot& shot, Millis time) {
  const Node image(FindCloseUp(shot.attacker).image, time);
  image.Run({MoveBy(1500, GunX(shot) + 130000, 380000)}, kFlightTag);
  // Flame tilt 0 makes FireGuns skip the rotation of the muzzle, so only the tracers are turned,
  // by 20 degrees.
  return FireGuns(shot, image, 3, 0, 20) - 400;
}

Millis StrikeAircraft(const Shot& shot, Millis time) {
  // The target's close-up and the bullets below move during the same 1000 ms. The close-up moves
  // by an offset, while the bullets head for a fixed place on the screen.
  Node(FindCloseUp(shot.target).image, time).Run({MoveBy(1000, 50000, 130000)}, kFlightTag);
  PlayOut(Bullets(shot, time, kImpact, {15000, -100000})
              .Rotate(20)
              .Run({MoveTo(1000, ScreenWidth() / 2 + 15000, MidHeight() + 300000)}, kFlightTag),
          kImpact);
  // Follows the length of the impact clip, so a change to kImpact also changes how long this
  // strike lasts. The strike on the ground has a fixed result instead.
  return kImpact.Length() + 1700;
}

constexpr GunRun kAtGround{
    .run_up = 1850,
    .fire = FireAtGround,
    .cut = CutToGround,
    .drift_time = 4000,
    .strike = StrikeGround,
    .aftermath = 2000,
};
// Sets no aftermath, so that member keeps its default, and drifts for 2000 where the run at the
// ground has 4000. CutToSky takes only the time, so the lambda drops the shot to fit the same
// member as CutToGround.
constexpr GunRun kAtAircraft{
    .run_up = 1850,
    .fire = FireAtAircraft,
    .cut = [](const Shot&, Millis time) { CutToSky(time); },
    .drift_time = 2000,
    .strike = StrikeAircraft,
};

void MachineGunDuel(const Shot& shot) {
  // The target alone decides the run; where the attacker stands plays no part.
  PlayGunRun(shot, shot.at_aircraft ? kAtAircraft : kAtGround);
}

}  // namespace

void PlayFighterGunShot() {
  // Works on a copy, so the shared row stays as it is for the aircraft attack shot. The copy keeps
  // that row's fire frame and log title.
  Weapon weapon = kAircraftWeapon;
  // Replaces the whole attack: the feature shot is carried over, while the area settings of the
  // row fall back to their defaults.
  weapon.from_air = {.feature = weapon.from_air.feature, .duel = MachineGunDuel};
  // Must come after the line above, or shots from the ground would keep the shell raid of the
  // copied row.
  weapon.from_ground = weapon.from_air;
  PlayShot(weapon);
}

}  // namespace sortie::aircraft::dormant
