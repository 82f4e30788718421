// What shows the outcome of a hit, in duels and in MO skills: digits, popups and lost HP.
#pragma once

#include <optional>

#include "battle/unit_base.h"

namespace sortie::battle {

// Whether the current attack lists more than one hit, even if all are on one unit.
bool IsAreaAttack();
constexpr bool IsCritical(Id quality) { return quality == kFatal || quality == kSuperStrike; }

// A digit's picture is its font followed by the digit.
constexpr Text DigitFont(Side hit_side, bool critical) {
  return critical ? "zdbj-0" : hit_side.Pick<Text>("dfgj-0", "jfgj-0");
}
TextList DigitsOf(double number);

inline constexpr Millis kDigitRowLife = 1700;

struct DigitSpacing {
  // From digit to digit at full size.
  double pitch = 27000;
  // How far each further digit of a reversed row slides in, whatever the size.
  double slide = 4500;
};

struct DigitRow {
  Millis time = 0;
  // What the digits' names start with.
  Text prefix = kImageBase;
  std::string parent;
  Text font;
  DigitSpacing spacing;
  // The first digit to appear stands one pitch from here.
  Point2D origin;
  std::optional<double> scale;
  double z = 900;
  // Builds up from the last digit, leftward.
  bool reversed = false;
  // Nothing for a row that goes with its parent.
  std::optional<Millis> life = kDigitRowLife;
};

// The digits fade in one after another.
void DrawDigits(const DigitRow& row, double number);

inline constexpr Millis kPopupFlight = 1500;

struct Popup {
  // Of the picture's name, after its carrier's.
  Text suffix;
  Text picture;
  double scale_x = 60;
};
inline constexpr Popup kCriticalPopup{"_Cri", "zd-061"};
inline constexpr Popup kMissPopup{"_Miss", "zd-060"};

// Sends the picture off on `flight` and fades it at the end. Returns what carries it.
Node LaunchPopup(Millis time, Text prefix, Text parent, const Popup& popup, Point2D from,
                 const UIAction& flight);
// The usual flight: a curve to the point 40000 ahead of `from` and `rise` above it.
UIAction PopupFlight(Point2D from, double direction, double rise, double speed);

// A chunk `lost` percent long that shrinks into the end of the bar's fill, which is at `left`.
void DrainHpBar(const Node& bar, double left, double lost);

}  // namespace sortie::battle
