// A unit's infantry: the marker of a loss, and the five icons that show what is left.
#include "base/numbers.h"
#include "battle/CompetitionEffect/base_layout.h"
#include "battle/CompetitionEffect/hit_feedback.h"
#include "battle/playback.h"
#include "battle/unit_model.h"
#include "host/texts.h"
#include "kit/styles.h"
#include "protocol/fx_messages.h"
#include "protocol/params.h"

namespace sortie::competition_effect {

using namespace battle;

namespace {

// Gathers the footman icons of all the infantry kinds of the unit's model and picks one at random,
// so two losses of one unit may show different figures.
std::string AnyFootmanPicture(Unit unit) {
  const IdList kinds = SubStyles(ItemsOf(ModelStyle(GetCompetitionUnitTemplate(unit)), "Infantry"));
  return PickRandom(ItemsOf(kinds, "FOOTMAN_ICON")).Picture();
}

// Builds a footman and a loss text on one holder, so that they drift together. The unique name
// lets several markers of one unit be on screen at once.
void DriftLossMarker(Millis start, Unit unit, double loss) {
  constexpr Id kMarkerGroup = 30;
  const Point2D home = BaseHome(unit);
  const Node marker = Holder(start, UniqueName(BaseName(unit) + "_FootDamage_"), kImageBase)
                          .Pos(home.x, home.y + 20000)
                          .Anchor(50, 0)
                          .Z(650);
  const Node footman = Sprite(start, marker + "_Image", marker, AnyFootmanPicture(unit))
                           .Pos(0, 0)
                           .Anchor(50, 0)
                           .InFlow(kMarkerGroup);
  Label(start, marker + "_Text", marker, Concat(GetClientShow("BattleInfo010"), "-", loss), 24)
      .Anchor(50, 0)
      .Pos(0, 7000)
      .Colour("IC_024")
      .Outline(2000)
      .InFlow(kMarkerGroup);
  marker.Arrange(kMarkerGroup, kRowCentred, -17000)
      .Run({MoveBy(1000, 0, SideOf(unit).direction() * 100000)});
  // The drift lasts 1000 and the footman then fades for 500, which is why the holder goes at 1500.
  // The text does not fade and disappears with the holder.
  footman.After(1000).Run({FadeOut(500)});
  marker.After(1500).Remove();
}

}  // namespace

// The icon update is sent for the same moment at which the marker appears. Its handler reads
// target_role, so the message's parameters are copied before the send.
void ShowInfantryLosses() {
  const Millis hurt = ReactionMoment() + random(0, 250);
  CloneAllMessageParam();
  SendMessageForCompetitionEffectDelay(hurt, FX_FOOTMAN_ICONS_UPDATE);
  DriftLossMarker(hurt, param::target_role.Int(), param::Hit_Num.Number());
}

// Works for the first display and for later ones, as an icon that does not exist yet is created on
// the way. With 3 figures left, icons 1 to 3 are full and 4 and 5 empty; with 0 all are empty.
void UpdateInfantryIcons() {
  const Unit unit = param::target_role.Int();
  const Side side = SideOf(unit);
  const bool airborne = IsFullyAirborne(unit);
  // The empty picture depends only on whether the unit is airborne, the full one on its side as
  // well.
  const Text empty = airborne ? "zdxx-051" : "zdxx-043";
  const Id full = FootmanFigures(unit);
  for (int number = 1; number <= kInfantryIcons; ++number) {
    const Node icon(InfantryIconName(unit, number));
    const Text picture = number <= full ? FullInfantryPicture(side, airborne) : empty;
    if (!icon.Exists()) {
      Sprite(0, icon, BaseName(unit), picture)
          .Anchor(0, 0)
          .Pos(InfantryIconX(number), side.Pick(FaceHeight(), -PictureHeight(kInfantryPicture)))
          .Z(10);
    }
    icon.Picture(picture);
  }
}

}  // namespace sortie::competition_effect
