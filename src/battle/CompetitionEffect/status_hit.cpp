// Damage done by a status: a plate with its icon and the amount, in a column by the unit's base.
#include "base/lists.h"
#include "battle/CompetitionEffect/hit_feedback.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "host/skills.h"
#include "kit/forms.h"
#include "protocol/params.h"

namespace sortie::competition_effect {

using namespace battle;

namespace {

constexpr Text kPlate = "zdjm-061";
constexpr Millis kPlateLife = 3500;

// Made by the unit's first status hit, and kept.
Node ColumnOf(Unit unit) {
  // The name comes from the unit's base, so later hits find the same column and their plates stack
  // up in it.
  const Node column(BaseName(unit) + "_StatusLayer");
  if (column.Exists()) return column;
  const Point2D home = BaseHome(unit);
  return Layer(0, column, kImageBase, kClearColour, FaceWidth(), 20000)
      .Pos(home.x - FaceWidth() / 2, home.y + SideOf(unit).Pick(FaceHeight() / 2 + 20000, -70000.0))
      .Anchor(0, 0)
      .Z(900);
}

Node AddPlate(const Node& column, Status status, double amount) {
  // Needs a name of its own, because a unit hit again within the plate's life has several plates
  // in one column.
  Node plate = Sprite(0, UniqueName(column + "_"), column, kPlate);
  SetChildForeFront(0, plate, true);
  plate.Anchor(50, 0).Pos(FaceWidth() / 2, 0);
  Sprite(0, plate + "_Icon", plate, GetStatusIcon(status))
      .Pos(12000, 3000)
      .Anchor(0, 0)
      .Scale(75)
      .State(kHighlighted)
      .At(1000)
      .State(kNormal);
  const Node damage =
      PictureLabel(0, plate + "_Damage", plate, IntToString(amount), "num-font_battle-b")
          .Pos(PictureWidth(kPlate) / 2 + 20000, 13000)
          .Anchor(50, 0)
          .Scale(90);
  SetPictureWaveShow(0, damage, 100, 0, -10000);
  return plate;
}

// Only what the plate holds fades.
void Retire(const Node& plate) {
  for (const Text content : GetNodeAllChildren(plate, true)) {
    // The icon and the amount stay for two thirds of the plate's life, fade during the last third,
    // and go together with the plate.
    Node(content, kPlateLife * 2 / 3).Run({FadeOut(kPlateLife / 3)}).RemoveAt(kPlateLife);
  }
  plate.RemoveAt(kPlateLife);
}

}  // namespace

void ShowStatusHit() {
  const QueueScope queue;
  // Entry 1 is the unit that lost health and entry 3 the amount. The status comes from the
  // message's params instead.
  const BoxList loss = GetCompetitionEffectCustomEventData();
  CloneAllMessageParam();
  param::Role_Index.Set(getValue(loss, 1));

  const Unit unit = getValue(loss, 1).Int();
  SetHpBar(0, unit, HpPercent(unit));

  const Side side = SideOf(unit);
  // The plate joins this group and the column arranges the same one, so both calls must be given
  // the same number. The side decides the group and from which end the column fills.
  const Id group = side.Pick(13, 27);
  const Node column = ColumnOf(unit);
  const Node plate =
      AddPlate(column, param::Status_ID.Int(), getValue(loss, 3).Number()).InFlow(group);
  // Has to follow AddPlate, so that the new plate is given its place among those still showing.
  column.Arrange(group, side.Pick(kColumnFromBottom, kColumnFromTop), 10000);
  Retire(plate);
}

}  // namespace sortie::competition_effect
