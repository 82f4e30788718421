// The battle board: the frame's containers and the base that stands on it for each unit. No table
// maps units to bases; the name is the map.
#pragma once

#include <optional>

#include "battle/side.h"
#include "kit/node.h"
#include "protocol/battle_frame.h"

namespace sortie::battle {

// Holds the unit bases and everything that flies between them. Its space is the screen's.
using frame::kImageBase;
// The full-screen layer above it.
using frame::kPlayBase;
inline constexpr Text kSkipButton = "EndBattleBT";

// The faces of a base at rest. The front one's size is the measure of the whole board.
inline constexpr Text kFrontFacePicture = "zdjm-029";
inline constexpr Text kBackFacePicture = "zdjm-026";
inline constexpr Text kTextBadgePicture = "zdjm-025";

inline double FaceWidth() { return PictureWidth(kFrontFacePicture); }
inline double FaceHeight() { return PictureHeight(kFrontFacePicture); }

inline std::string BaseName(Unit unit) { return Concat("RoleNameBase_", unit); }
inline std::string FrontFaceName(Unit unit) { return BaseName(unit) + "_RoleBase"; }
// Shown in place of the front face while the player holds the board.
inline std::string BackFaceName(Unit unit) { return BaseName(unit) + "_RoleBackBase"; }
inline std::string HpBarName(Unit unit) { return FrontFaceName(unit) + "_HpBar"; }
inline std::string TextBadgeName(Unit unit) { return FrontFaceName(unit) + "_IconBase"; }
inline std::string TextBadgeLabelName(Unit unit) { return TextBadgeName(unit) + "_Text"; }
inline std::string NameLabelName(Unit unit) { return BackFaceName(unit) + "_Text"; }

// The units of a side as their bases stand, from left to right.
IdList UnitsInSlotOrder(Side side);

// Where the unit's base rests, which is the middle of its faces' bottom edge. Nothing for a unit
// without a base.
std::optional<Point2D> FindBaseHome(Unit unit);
// The same point, and the one half a face above it. Both are (0, 0) for a unit without a base.
Point2D BaseHome(Unit unit);
Point2D BaseCentre(Unit unit);
// What shots start from and aim at: half a face above BaseHome, with or without a base.
Point2D AimPoint(Unit unit);

// Shows the unit's text badge with a new label. The end of the unit's action hides it again.
void ShowTextBadge(Millis time, Unit unit, Text text);

// 0 when the maximum is 0 or less.
constexpr double PercentOfMaximum(double value, double maximum) {
  return maximum > 0 ? value / maximum * 100 : 0;
}
// The unit's HP now, fraction kept.
double HpPercent(Unit unit);
// Sets the HP bar of the unit's base, with the fill that goes with the percentage.
void SetHpBar(Millis time, Unit unit, double percent);

}  // namespace sortie::battle
