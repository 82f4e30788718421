/*
 * Works out where each base stands and draws the small pieces that several handlers share.
 * BoardSlots numbers the units of each side from 1, and Slot::Home turns side and number into a
 * position.
 */
#include "battle/CompetitionEffect/base_layout.h"

namespace sortie::competition_effect {

using namespace battle;

Point2D Slot::Home() const {
  constexpr double kMargin = 285000;
  const double pitch = FaceWidth() + 22000;
  // Slot 6 of the bottom row stands at the right margin and slot 1 five pitches left of it. The
  // top row starts with slot 1 at the left margin.
  if (side.obverse) return {ScreenWidth() - kMargin - (6 - number) * pitch, 5000};
  return {kMargin + (number - 1) * pitch, ScreenHeight() - (FaceHeight() + 5000)};
}

std::vector<Slot> BoardSlots() {
  std::vector<Slot> slots;
  for (const Side side : {kObverse, kReverse}) {
    double number = 0;
    for (const Unit unit : UnitsInSlotOrder(side)) slots.push_back({unit, side, ++number});
  }
  return slots;
}

Millis FlashLight(Millis start, Text light) {
  constexpr Millis kFlash = 550;
  Sprite(start, light + "_Temp", light, kLitLight)
      .Pos(PictureCentre(kLitLight))
      .Run({ScaleTo(kFlash, 240)})
      .Run({FadeTo(kFlash, 100)})
      .RemoveAt(start + kFlash);
  return start + kFlash;
}

double InfantryIconX(int number) {
  return -FaceWidth() / 2 + 2000 + (number - 1) * (PictureWidth(kInfantryPicture) - 2000);
}

Text FullInfantryPicture(Side side, bool airborne) {
  return airborne ? side.Pick<Text>("zdxx-049", "zdxx-050")
                  : side.Pick<Text>(kInfantryPicture, "zdxx-042");
}

}  // namespace sortie::competition_effect
