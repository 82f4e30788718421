// The HP that a hit took, as a row of digit pictures, and the pin that a ricochet throws.
#include <algorithm>
#include <optional>

#include "battle/CompetitionEffect/hit_feedback.h"
#include "battle/close_up.h"
#include "battle/playback.h"
#include "battle/popup_motion.h"
#include "battle/unit_base.h"
#include "host/texts.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {

using namespace battle;

namespace {

constexpr Text kCriticalDigits = "zdbj-0";
constexpr Millis kRowLife = 1700;
constexpr Millis kFlight = 1500;

struct Spacing {
  // From digit to digit at full size.
  double pitch;
  // How far each further digit of a reversed row slides in, whatever the size.
  double slide;
};
constexpr Spacing kNarrow{27000, 4500};
constexpr Spacing kWide{54000, 9000};

struct DigitRow {
  std::string parent;
  Text pictures;
  Spacing spacing;
  // The first digit to appear stands one pitch from here.
  Point2D origin;
  std::optional<double> scale;
  // Builds up from the last digit, leftward.
  bool reversed = false;
  // Nothing for a row that goes with its parent.
  std::optional<Millis> life;
};

Side HitSide() { return SideOf(param::Role_Index.Int()); }
Point2D HitPoint() { return {param::TempX.Number(), param::TempY.Number()}; }
TextList HitDigits() { return SplitUtf8Character(IntToString(param::Hit_Num.Number())); }
Text DigitsOf(Side side) { return side.Pick("dfgj-0", "jfgj-0"); }

bool IsCritical() {
  const Id quality = param::hitquality.Int();
  return quality == kFatal || quality == kSuperStrike;
}

void Draw(const DigitRow& row) {
  TextList digits = HitDigits();
  if (row.reversed) std::ranges::reverse(digits);
  const double pitch = percentOf(row.spacing.pitch, row.scale.value_or(100));
  double number = 1;
  for (const Text character : digits) {
    const double x = row.origin.x + number * (row.reversed ? -pitch : pitch);
    const Node digit = Sprite(0, UniqueName(kImageBase), row.parent, row.pictures + character)
                           .Pos(row.reversed ? x - row.spacing.slide * number : x, row.origin.y)
                           .Z(900)
                           .Anchor(50, 0)
                           .Opacity(0);
    if (row.scale) digit.Scale(*row.scale);
    digit.At((number - 1) * 100)
        .Run({MoveTo(number == 1 ? 400 : 150, x, row.origin.y)})
        .Run({FadeTo(240, 255)});
    if (row.life) digit.RemoveAt(*row.life);
    ++number;
  }
}

// `reverse_shift` moves the row of the reverse side off the hit's point.
void DrawDamage(Spacing spacing, double reverse_shift, bool throws_pin) {
  CloneAllMessageParam();
  if (IsCritical()) return SendMessageForCompetitionEffectDelay(0, FX_CRITICAL_DIGITS);
  if (throws_pin && param::hitquality.Int() == kRicochet) {
    SendMessageForCompetitionEffectDelay(0, FX_RICOCHET_PIN);
  }
  const EffectType type = CurrentEffectType();
  const bool on_board = IsBoardShot(type) || type == EffectType::kFeature;
  const Side side = HitSide();
  const Point2D point = HitPoint();
  Draw({.parent = std::string(kImageBase),
        .pictures = DigitsOf(side),
        .spacing = spacing,
        .origin = {point.x + side.Pick(-2 * FaceWidth() + 20000, reverse_shift), point.y},
        .scale = on_board ? global::BATTLE_FONT_RATE.Number() : 100,
        .reversed = !side.obverse,
        .life = kRowLife});
}

void DrawAreaDamage(Spacing spacing) {
  const Side side = HitSide();
  Draw({.parent = TargetHead(param::Role_Index.Int()),
        .pictures = IsCritical() ? kCriticalDigits : DigitsOf(side),
        .spacing = spacing,
        .origin = {side.Pick(20000.0, -10000.0), -20000},
        .scale = 60,
        .reversed = !side.obverse,
        .life = kRowLife});
}

// Sends a picture off the hit's point, and returns what carries it.
Node Launch(Text name, Text suffix, Text picture) {
  const Point2D from = HitPoint();
  const double direction = HitSide().direction();
  const Node carrier = Holder(0, UniqueName(name), kImageBase).Pos(from).Z(900);
  const Node load = Sprite(0, carrier + suffix, carrier, picture).Pos(0, 0).Scale(60);
  const Point2D end{from.x + 40000 * direction, from.y + 60000 * direction};
  carrier.Run({CurvedFlight(kFlight, {from.x, from.y + 20000}, end, direction, 2000)});
  load.At(kFlight - 300).Run({FadeOut(300)});
  return carrier.RemoveAt(kFlight);
}

void DrawCritical(Spacing spacing, Point2D origin) {
  const Node carrier = Launch("_CriEffect_", "_Cri", "zd-061").Run(Throb());
  Draw({.parent = carrier.name(),
        .pictures = kCriticalDigits,
        .spacing = spacing,
        .origin = origin});
}

double DigitCount() { return static_cast<double>(HitDigits().size()); }

}  // namespace

void ShowDamageDigits() { DrawDamage(kNarrow, -FaceWidth() + 42000, /*throws_pin=*/false); }
void ShowAreaDamageDigits() { DrawAreaDamage(kNarrow); }
void ShowCriticalDigits() { DrawCritical(kNarrow, {-30000 * DigitCount() - 60000, -27000}); }
void ThrowRicochetPin() { Launch("_PinEffect_", "_Pin", "zd-059").Run({RotateBy(1000, 720)}); }

namespace dormant {

void ShowWideDamageDigits() { DrawDamage(kWide, 0, /*throws_pin=*/true); }
void ShowWideAreaDamageDigits() {
  if (!IsCritical()) DrawAreaDamage(kWide);
}
void ShowWideCriticalDigits() { DrawCritical(kWide, {-37000 * DigitCount(), -67000}); }

}  // namespace dormant

}  // namespace sortie::competition_effect
