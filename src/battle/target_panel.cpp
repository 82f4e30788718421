/*
 * Builds a panel of target heads, each a small tree of sprites under one holder that joins the
 * panel's flow group. Child names extend the holder's name, so one unit can have only one head per
 * panel.
 */
#include "battle/target_panel.h"

#include "battle/close_up.h"
#include "battle/unit_model.h"
#include "kit/forms.h"
#include "kit/styles.h"

namespace sortie::battle {

Node TargetPanel(Text name, Text parent) {
  return Layer(0, name, parent, kClearColour, 120000, 0).Anchor(0, 0);
}

void AddTargetHead(Text panel, Unit unit, Side side, double x, double scale) {
  const Node head = Holder(0, TargetHead(unit, panel), panel);
  head.Pos(x, 0).Scale(scale).Anchor(100, 50).InFlow(kTargetHeadGroup);
  Sprite(0, head + "_HeadBotton", head, "zd-064").Pos(0, 0);
  Sprite(0, head + "_ShotImage", head, "zd-065").Pos(0, 0);

  const Node clip(head + "_Base");
  CreateMaskedSprite(0, clip, head, " ", "");
  clip.Pos(0, 0);
  const Node mask(clip + "_Image");
  SetMask(0, mask, clip, "ts-001");
  mask.Scale(45).Pos(0, 0);
  // Only the horizontal scale takes the sign of the side, so a negative direction mirrors the
  // picture without turning it upside down.
  Sprite(0, clip + "_Head", clip, HeadSquare(WornModel(unit)))
      .Scale(side.direction() * 45, 45)
      .Pos(0, 0);
}

}  // namespace sortie::battle
