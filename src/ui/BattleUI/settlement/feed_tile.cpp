/*
 * Draws a fed card's tile in two independent parts, growth and gain, and does the arithmetic that
 * dates a card back to before it was fed. Both drawing methods test the same fullness rule, level
 * 70 or more: DrawGrowth then swaps the level strip for the full marks, and DrawGain hides what it
 * drew. ExperienceBefore yields the experience figure that FeedGainSince can take for the earlier
 * state.
 */
#include "ui/BattleUI/settlement/feed_tile.h"

#include "host/texts.h"
#include "kit/card_tile.h"

namespace sortie::battle_ui::settlement {
namespace {

bool IsFull(Card card) { return GetCardLv(card) >= 70; }

}  // namespace

void FeedTile::DrawGrowth() const {
  const Millis time = frame.time();
  // The two cases centre on different pictures: a full card on full_marks_frame, others on
  // kExperienceCardFrame.
  if (IsFull(card)) {
    const double x = PictureWidth(full_marks_frame) / 2 + shift;
    Sprite(time, frame + "_ExpfullBase", frame, "jddt-042")
        .Pos(x, 80000 + shift)
        .Anchor(50, 0)
        .Z(60);
    Label(time, frame + "_JinkuaishiyongText", frame, GetClientShow("BattleInfo013"), 28)
        .Pos(x, 8000 + shift)
        .Anchor(50, 0)
        .Scale(50)
        .Outline(3000)
        .Colour("SC_088")
        .Z(60);
    return;
  }
  const double x = PictureWidth(kExperienceCardFrame) / 2 + shift;
  Label(time, frame + "_Text", frame, GetClientShow("BattleInfo011"), 16)
      .Pos(x, PictureHeight(kExperienceCardFrame) - 24000 + shift)
      .Anchor(50, 0)
      .Outline(2000)
      .Colour("SC_109")
      .Z(100);
  DrawLevelStrip(frame, {x, 4000 + shift}, card, own_class_icon_x, version);
}

void FeedTile::DrawGain(double experience) const {
  const Point2D centre = PictureCentre(kExperienceCardFrame);
  const Node icon = Sprite(frame.time(), frame + "_EXPIcon", frame, kExperienceIcon)
                        .Pos(centre.x + 8000 + shift, centre.y + shift)
                        .Anchor(0, 50)
                        .Scale(60);
  const Node number =
      PictureLabel(frame.time(), frame + "_EXP", frame, Concat(experience), "num-one_tank_food")
          .Pos(centre.x + 6000 + shift, centre.y + 2000 + shift)
          .Anchor(100, 50)
          .Scale(40);
  for (const Node& part : {icon, number}) {
    if (gain_z) part.Z(*gain_z);
    // The parts are created even for a full card and then hidden, so their nodes exist under their
    // names either way.
    if (IsFull(card)) part.Hide();
  }
}

Node DrawLevelStrip(const Node& frame, Point2D position, Card card, double own_class_icon_x,
                    Version version) {
  const Millis time = frame.time();
  const Node strip =
      Sprite(time, frame + "_IconBase", frame, kCardStrip).Pos(position).Anchor(50, 0).Z(20);

  const Appearance appearance = GetCardUnitAppearance(card);
  // An empty own icon, which is what any version but kLive gets, falls back to the race icon and
  // its fixed x of 3000.
  const std::string own_icon = version == Version::kLive ? OwnClassIcon(appearance) : "";
  const std::string icon = own_icon.empty() ? RaceClassIcon(appearance) : own_icon;
  if (!icon.empty()) {
    Sprite(time, strip + "_TankType", strip, icon)
        .Pos(own_icon.empty() ? 3000 : own_class_icon_x, 2000)
        .Anchor(0, 0);
  }
  PictureLabel(time, strip + "_TankLevel", strip, Concat(GetCardLv(card)), kCardLevelFont)
      .Pos(20000, -4000)
      .Anchor(0, 0)
      .Scale(75);
  return strip;
}

// Works back from the card's present state. If the levels climbed needed 500, the card now stands
// at 30 and it ate 200, it had 500 - (200 - 30) = 330 before.
double ExperienceBefore(Card card, Id level_before, double eaten) {
  return GetCardGenerateLevelNeedExpFromLevel(card, GetCardGeneration(card), kLevelCategory,
                                              level_before, GetCardLv(card)) -
         (eaten - GetCardCurExp(card));
}

double FeedGainSince(Card card, Id level_before, double experience_before) {
  return GetAbsorbeCapsuleExp(card) - GetCardGenerateAbsorbExpEx(card, GetCardGeneration(card),
                                                                 kLevelCategory, level_before,
                                                                 experience_before);
}

}  // namespace sortie::battle_ui::settlement
