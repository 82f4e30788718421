// The HP that a hit took, as a row of digit pictures, and the pin that a ricochet throws.
#include "battle/CompetitionEffect/hit_feedback.h"
#include "battle/close_up.h"
#include "battle/damage_marks.h"
#include "battle/playback.h"
#include "battle/popup_motion.h"
#include "battle/unit_base.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {

using namespace battle;

namespace {

constexpr DigitSpacing kNarrow;
constexpr DigitSpacing kWide{54000, 9000};

Side HitSide() { return SideOf(param::Role_Index.Int()); }
Point2D HitPoint() { return {param::TempX.Number(), param::TempY.Number()}; }
bool HitIsCritical() { return IsCritical(param::hitquality.Int()); }
void Draw(const DigitRow& row) { DrawDigits(row, param::Hit_Num.Number()); }

// `reverse_shift` moves the row of the reverse side off the hit's point.
void DrawDamage(DigitSpacing spacing, double reverse_shift, bool throws_pin) {
  // The critical and pin functions read the unit, the point and the number from their message's
  // parameters, so these are cloned before either message is sent.
  CloneAllMessageParam();
  // A critical hit draws nothing here and leaves before the pin is considered, so it never throws
  // one from this function.
  if (HitIsCritical()) return SendMessageForCompetitionEffectDelay(0, FX_CRITICAL_DIGITS);
  if (throws_pin && param::hitquality.Int() == kRicochet) {
    SendMessageForCompetitionEffectDelay(0, FX_RICOCHET_PIN);
  }
  const EffectType type = CurrentEffectType();
  // These effects scale their digits by the global font rate; the others use 100.
  const bool on_board = IsBoardShot(type) || type == EffectType::kFeature;
  const Side side = HitSide();
  const Point2D point = HitPoint();
  // On the obverse side the row always starts two face widths to the left of the hit's point, less
  // 20000. There reverse_shift has no effect.
  Draw({.parent = std::string(kImageBase),
        .font = DigitFont(side, false),
        .spacing = spacing,
        .origin = {point.x + side.Pick(-2 * FaceWidth() + 20000, reverse_shift), point.y},
        .scale = on_board ? global::BATTLE_FONT_RATE.Number() : 100,
        .reversed = !side.obverse});
}

// The row hangs from the target's head, so its origin is a small offset from the head and not the
// hit's point. A critical hit changes only the font here and is not passed on to another message.
void DrawAreaDamage(DigitSpacing spacing) {
  const Side side = HitSide();
  Draw({.parent = TargetHead(param::Role_Index.Int()),
        .font = DigitFont(side, HitIsCritical()),
        .spacing = spacing,
        .origin = {side.Pick(20000.0, -10000.0), -20000},
        .scale = 60,
        .reversed = !side.obverse});
}

// Sends a picture off the hit's point, and returns what carries it.
Node Launch(Text prefix, const Popup& popup) {
  // The direction multiplies the flight's distance, so the path depends on the side that was hit.
  const double direction = HitSide().direction();
  return LaunchPopup(0, prefix, kImageBase, popup, HitPoint(),
                     PopupFlight(HitPoint(), direction, direction * 60000, 2000));
}

void DrawCritical(DigitSpacing spacing, Point2D origin) {
  // The digits become children of this carrier and move with it. That is why their origin is
  // relative to it and they get no lifetime of their own.
  const Node carrier = Launch("_CriEffect_", kCriticalPopup).Run(Throb());
  Draw({.parent = carrier.name(),
        .font = DigitFont(HitSide(), true),
        .spacing = spacing,
        .origin = origin,
        .life = std::nullopt});
}

double DigitCount() { return static_cast<double>(DigitsOf(param::Hit_Num.Number()).size()); }

}  // namespace

void ShowDamageDigits() { DrawDamage(kNarrow, -FaceWidth() + 42000, /*throws_pin=*/false); }
void ShowAreaDamageDigits() { DrawAreaDamage(kNarrow); }
// The start moves left as the number grows: three digits give -30000 * 3 - 60000, which is
// -150000.
void ShowCriticalDigits() { DrawCritical(kNarrow, {-30000 * DigitCount() - 60000, -27000}); }
void ThrowRicochetPin() { Launch("_PinEffect_", {"_Pin", "zd-059"}).Run({RotateBy(1000, 720)}); }

namespace dormant {

// With a shift of 0 the reverse side's row starts at the hit's point itself. This is the variant
// that asks for the ricochet pin.
void ShowWideDamageDigits() { DrawDamage(kWide, 0, /*throws_pin=*/true); }
void ShowWideAreaDamageDigits() {
  // A critical area hit shows no digits in this variant, whereas the narrow one draws it in the
  // critical font.
  if (!HitIsCritical()) DrawAreaDamage(kWide);
}
// Three digits start at -111000. Unlike the narrow row, no fixed amount is added.
void ShowWideCriticalDigits() { DrawCritical(kWide, {-37000 * DigitCount(), -67000}); }

}  // namespace dormant

}  // namespace sortie::competition_effect
