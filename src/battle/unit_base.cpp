/*
 * Answers where a unit stands on the board and updates the badge and HP bar of its base. Nodes are
 * reached through names built from the unit, and a home is read from values kept on the base node
 * itself. HpPercent and SetHpBar are separate steps, so the caller chooses which percentage the
 * bar shows.
 */
#include "battle/unit_base.h"

#include <algorithm>

#include "protocol/node_data.h"

namespace sortie::battle {
namespace {

Text HpFill(double percent) {
  // Limits belong to the upper band: 50 gives zdjm-005, 49.9 and 20 give zdjm-003, 19.9 gives
  // zdjm-001.
  if (percent >= 50) return "zdjm-005";
  return percent >= 20 ? "zdjm-003" : "zdjm-001";
}

}  // namespace

IdList UnitsInSlotOrder(Side side) {
  IdList units = UnitsOf(side);
  // Stable, so units with an equal order value keep the sequence of UnitsOf.
  std::ranges::stable_sort(units, {},
                           [](Unit unit) { return GetCompetitionRoleParam(unit, kRoleOrder); });
  return units;
}

std::optional<Point2D> FindBaseHome(Unit unit) {
  const Node base(BaseName(unit));
  // Only TempX is tested, so whoever stores a home must write TempY with it.
  if (!base.Keeps(data::TempX)) return std::nullopt;
  return Point2D{base.Kept(data::TempX).Number(), base.Kept(data::TempY).Number()};
}

Point2D BaseHome(Unit unit) { return FindBaseHome(unit).value_or(Point2D{}); }

// Needs its own test, because AimPoint would answer half a face above (0, 0) for a unit without a
// base.
Point2D BaseCentre(Unit unit) { return FindBaseHome(unit) ? AimPoint(unit) : Point2D{}; }

Point2D AimPoint(Unit unit) {
  const Point2D home = BaseHome(unit);
  return {home.x, home.y + FaceHeight() / 2};
}

void ShowTextBadge(Millis time, Unit unit, Text text) {
  const Node badge = Node(TextBadgeName(unit), time).Show();
  Label(time, TextBadgeLabelName(unit), badge, "", 16)
      .Colour("SC_093")
      .Pos(PictureCentre(kTextBadgePicture))
      .Caption(text);
}

double HpPercent(Unit unit) {
  return PercentOfMaximum(GetCompetitionRoleParam(unit, kRoleHp),
                          GetCompetitionRoleParam(unit, kRoleMaxHp));
}

void SetHpBar(Millis time, Unit unit, double percent) {
  const Node bar = Node(HpBarName(unit), time).Fill(percent);
  SetProgressBarProgressSprite(time, bar, HpFill(percent));
}

}  // namespace sortie::battle
