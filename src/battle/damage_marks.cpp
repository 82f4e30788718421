/*
 * Draws the digits, popups and bar chunks that show what a hit did. DrawDigits places a sprite for
 * each character and schedules its slide and fade. LaunchPopup carries a picture along a flight
 * such as PopupFlight returns, and DrainHpBar shrinks a chunk on a bar.
 */
#include "battle/damage_marks.h"

#include <algorithm>

#include "battle/popup_motion.h"
#include "host/texts.h"
#include "protocol/globals.h"

namespace sortie::battle {

bool IsAreaAttack() { return global::ENCRYPT_AOE_ARRAY.List().size() > 1; }

TextList DigitsOf(double number) { return SplitUtf8Character(IntToString(number)); }

void DrawDigits(const DigitRow& row, double number) {
  TextList digits = DigitsOf(number);
  if (row.reversed) std::ranges::reverse(digits);
  const double pitch = percentOf(row.spacing.pitch, row.scale.value_or(100));
  double place = 1;
  for (const Text character : digits) {
    // At full size, 120 reversed puts 0, 2 and 1 at 27000, 54000 and 81000 left of the origin.
    // They start 4500, 9000 and 13500 further left and slide in.
    const double x = row.origin.x + place * (row.reversed ? -pitch : pitch);
    const Node digit = Sprite(row.time, UniqueName(row.prefix), row.parent, row.font + character)
                           .Pos(row.reversed ? x - row.spacing.slide * place : x, row.origin.y)
                           .Z(row.z)
                           .Anchor(50, 0)
                           .Opacity(0);
    if (row.scale) digit.Scale(*row.scale);
    // The first digit slides from 0 to 400, the second from 100 to 250, the third from 200 to 350.
    digit.After((place - 1) * 100)
        .Run({MoveTo(place == 1 ? 400 : 150, x, row.origin.y)})
        .Run({FadeTo(240, 255)});
    if (row.life) digit.RemoveAt(row.time + *row.life);
    ++place;
  }
}

Node LaunchPopup(Millis time, Text prefix, Text parent, const Popup& popup, Point2D from,
                 const UIAction& flight) {
  const Node carrier = Holder(time, UniqueName(prefix), parent).Pos(from).Z(900);
  const Node load = Sprite(time, carrier + popup.suffix, carrier, popup.picture)
                        .Pos(0, 0)
                        .Scale(popup.scale_x, 60);
  carrier.Run({flight});
  // The carrier flies while the picture inside it fades, from 1200 to 1500, when the carrier is
  // removed.
  load.After(kPopupFlight - 300).Run({FadeOut(300)});
  return carrier.RemoveAt(time + kPopupFlight);
}

UIAction PopupFlight(Point2D from, double direction, double rise, double speed) {
  const Point2D end{from.x + direction * 40000, from.y + rise};
  return CurvedFlight(kPopupFlight, {from.x, from.y + 20000}, end, direction, speed);
}

void DrainHpBar(const Node& bar, double left, double lost) {
  // Anchored at its left end, the chunk shrinks toward the fill. With `left` at 40 it stands at
  // 2000 plus 0.4 of the picture's width.
  Sprite(bar.time(), bar + "_Image", bar, "zdjm-060")
      .Pos(2000 + left / 100 * PictureWidth("zdjm-059"), 2000)
      .Anchor(0, 0)
      .ScaleX(lost)
      .Run({ScaleTo(1000, 0, 100)});
}

}  // namespace sortie::battle
