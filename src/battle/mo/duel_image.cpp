/*
 * Builds and poses a unit's duel picture from three nested nodes, using the names that its CloseUp
 * gives them. Build must come first: it creates each parent before its child, with the base at
 * opacity 0. Stage then places them, shows the base and starts the figure's pose.
 */
#include "battle/mo/duel_image.h"

#include "battle/unit_base.h"

namespace sortie::battle::mo {

DuelImage::DuelImage(Unit unit) : DuelImage(CloseUp(unit, kPlayBase)) {}

DuelImage::DuelImage(const CloseUp& names)
    : base(names.base), picture(names.image), figure(names.figure) {}

void DuelImage::Build(Millis time, Model model) const {
  CreateMaskedSprite(time, base, kPlayBase, "", "");
  base.At(time).Opacity(0).Z(880);
  Holder(time, picture, base);
  CreateHeadRole2(time, figure, picture, model, 0, 0, 100);
}

void DuelImage::Stage(const Staging& staging) const {
  base.Pos(staging.base).Z(staging.z).Opacity(staging.opacity).Show();
  picture.Pos(-42000, staging.picture_y).Z(100);
  figure.Pos(staging.figure).Scale(staging.figure_scale.x, staging.figure_scale.y);
  Perform(figure, staging.pose, staging.loops);
  SetLive2dPhysicsOn(0, figure, staging.physics);
}

}  // namespace sortie::battle::mo
