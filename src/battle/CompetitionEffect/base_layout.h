// Where the bases stand, and the pieces of a base that only this module touches.
#pragma once

#include "battle/unit_base.h"

namespace sortie::competition_effect {

// A unit's place in the row of its side, counted from 1.
struct Slot {
  Unit unit;
  battle::Side side;
  double number;

  // Whatever happens to a whole row passes along it, one base after another.
  Millis stagger() const { return (number - 1) * 50; }
  Point2D Home() const;
};
// The bottom row, then the top row.
std::vector<Slot> BoardSlots();

inline std::string ScoutLightName(Unit unit) { return battle::BaseName(unit) + "_LightIcon"; }
inline std::string ScoutBadgeName(Unit unit) { return battle::BaseName(unit) + "_ObserveBase"; }
inline std::string ScoutBarName(Unit unit) { return battle::BaseName(unit) + "_LightProcessBar"; }

// The scout bars and the exposure bars look alike, and so do their lights.
inline constexpr Text kExposureTrack = "zc-014";
inline constexpr Text kExposureFill = "zc-015";
inline constexpr Text kExposedFill = "zc-016";
inline constexpr Text kUnlitLight = "zc-013";
inline constexpr Text kLitLight = "zc-012";

// Returns when the flash is over.
Millis FlashLight(Millis start, Text light);

inline bool HasInfantry(Unit unit) {
  return GetCompetitionRoleAttribute(unit, attribute::kMaxMp) > 0;
}
// The bases take no other value for an aircraft, though the playbacks do.
inline bool IsFullyAirborne(Unit unit) {
  return GetCompetitionRoleAttribute(unit, attribute::kAircraft) == 100;
}

inline constexpr int kInfantryIcons = 5;
inline constexpr Text kInfantryPicture = "zdxx-041";
inline std::string InfantryIconName(Unit unit, int number) {
  return Concat(battle::BaseName(unit), "_FootIcon_", number);
}
double InfantryIconX(int number);
Text FullInfantryPicture(battle::Side side, bool airborne);

}  // namespace sortie::competition_effect
