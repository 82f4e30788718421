/*
 * Shows a small icon with a caption for a blocked hit, either beside a unit's base or at a given
 * point. Both entry points work out a place and an owner, and ShowMarker builds the nodes from
 * them.
 */
#include "battle/CompetitionSkillOne/block_marker.h"

#include "battle/playback.h"
#include "battle/unit_base.h"
#include "host/texts.h"
#include "protocol/params.h"

namespace sortie::competition_skill_one {
namespace {

using namespace battle;

void ShowMarker(Text owner, Point2D place) {
  const QueueScope queue;
  const Node marker = Holder(0, owner + "_BlockHitBase", kImageBase).Pos(place).Z(800);
  Sprite(0, marker.name() + "_Icon", marker, "zdjm-057").Pos(0, 0);
  Label(0, marker.name() + "_Num", marker, "", 40)
      .Caption(GetClientShow("BattleStatistics016"))
      .Anchor(50, 100)
      .Outline(0, "SC_014")
      .Scale(50)
      .Pos(0, -12000)
      .Colour("IC_002");
  // The icon and the caption are children of the marker, so this one removal clears them too.
  marker.RemoveAt(2500);
}

}  // namespace

void ShowBlockHitMarkerOnUnit() {
  const Unit unit = param::Role_Index.Int();
  const Point2D home = BaseHome(unit);
  // The lift over a bottom-row base goes by the face's width, not its height.
  const double lift = SideOf(unit).Pick(FaceWidth() + 60000, -60000.0);
  ShowMarker(BaseName(unit), {home.x, home.y + lift});
}

void ShowBlockHitMarkerAtPoint() { ShowMarker(kImageBase, {param::X.Number(), param::Y.Number()}); }

}  // namespace sortie::competition_skill_one
