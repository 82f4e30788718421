/*
 * Describes three attack shots as constant weapon rows and hands each to PlayShot. A row has one
 * attack for a shooter on the ground and one for a shooter in the air, each naming its feature
 * shot and its duel function. The small duel functions give the shared players their extra
 * arguments, because an attack holds a pointer to a function that takes the shot alone. Two rows
 * have external linkage, since the header declares them for the dormant shots.
 */
#include "battle/AirCraft/attack_shots.h"

#include "battle/shots/air_raid.h"
#include "battle/shots/gun_duel.h"
#include "battle/shots/piercing_duel.h"
#include "battle/shots/rocket_duel.h"

namespace sortie::aircraft {
namespace {

using namespace battle::shots;

constexpr Text kFireFrame = "openfire";
constexpr AreaLog kAirAreaLog{"Aircraft___AOE===TRUE", "Aircraft___AOE===FLASE"};

// On the ground, these weapons log their feature shots and send the prelude's cues bare.
constexpr FeatureShot FromGround(FeatureShot look) {
  look.describes_prelude = false;
  look.writes_log = true;
  return look;
}

void RocketDuel(const Shot& shot) {
  // The effect type is traced before the duel starts, a step that the other duels here do not
  // have.
  TraceEffectType(shot);
  PlayRocketDuel(shot, SkyRemoval::kAfterCloseUp);
}
void PiercingDuel(const Shot& shot) { PlayPiercingDuel(shot, kPiercingFlatShot); }
void RocketRaid(const Shot& shot) { PlayRocketRaid(shot, {.ground_hit = kRocketsLand}); }
void ShellRaid(const Shot& shot) { PlayShellRaid(shot, {.ground_hit = kShellsLand}); }

// Sets no board shot, so that member keeps its default. Pass std::nullopt for an attack without a
// feature shot, as the piercing weapon does for its cannon.
constexpr Attack FromAir(void (*duel)(const Shot&), std::optional<FeatureShot> feature) {
  return {
      .feature = feature, .duel = duel, .area = AreaDuel::kMainTargetOnly, .area_log = kAirAreaLog};
}

// Only the attack from the ground has a board and a feature shot here, and its area settings stay
// at their defaults, while FromAir sets them for the cannon.
constexpr Weapon kPiercingWeapon{
    .fire_frame = kFireFrame,
    .from_ground = {.board = kPiercingBoardShot,
                    .feature = FromGround(kPiercingFeatureShot),
                    .duel = PiercingDuel},
    .from_air = FromAir(PlayCannonDuel, std::nullopt),
    .log_title = kPiercingLogTitle,
};

}  // namespace

constexpr Weapon kGeneralWeapon{
    .fire_frame = kFireFrame,
    .from_ground = {.board = kRocketBoardShot,
                    .feature = FromGround(kBlastFeatureShot),
                    .duel = RocketDuel,
                    .area = AreaDuel::kMainTargetOnly,
                    .area_log = {"AOE===TRUE", "AOE===FALSE"}},
    .from_air = FromAir(RocketRaid, kPiercingFeatureShot),
    .log_title = kPiercingLogTitle,
};

// Both sides use FromAir with the same arguments, which is what makes the shot look alike from the
// ground and from the air. FromGround is not applied, so the feature shot keeps its own flags on
// both sides.
constexpr Weapon kAircraftWeapon{
    .fire_frame = kFireFrame,
    .from_ground = FromAir(ShellRaid, kPiercingFeatureShot),
    .from_air = FromAir(ShellRaid, kPiercingFeatureShot),
    .log_title = kPiercingLogTitle,
};

void PlayGeneralAttackShot() { PlayShot(kGeneralWeapon); }
void PlayPiercingAttackShot() { PlayShot(kPiercingWeapon); }
void PlayAircraftAttackShot() { PlayShot(kAircraftWeapon); }

}  // namespace sortie::aircraft
