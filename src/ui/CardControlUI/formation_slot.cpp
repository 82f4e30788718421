// The slot of a raised card on the host's formation screen, drawn anew.
#include <cmath>

#include "host/chapters.h"
#include "host/models.h"
#include "kit/card_totals.h"
#include "kit/styles.h"
#include "ui/CardControlUI/names.h"
#include "ui/CardControlUI/star_up.h"

namespace sortie::card_control_ui {
namespace {

constexpr Text kSlotPrefix = "Main_InterfaceForm_lineup_OffensiveTeamTitle_AttackCard_";
constexpr int kSlots = 6;

// The tone bar has two tiers of 100, the upper drawn over the lower.
constexpr double kTier = 100;
constexpr Text kEmptyTier = "xztk-002";
constexpr Text kLowerTier = "xztk-003";
constexpr Text kUpperTier = "xztk-004";

// By way of a whole percentage. Dividing first makes 114 read as 112.
double OnToneScale(double tone) { return 2 * std::floor(tone / 200 * 100); }

// A blinking stretch of the bar that ends at `end` percent of it.
void MarkWithheld(const Node& bar, Text name, Text tier, double length, double end, Point2D inset) {
  // Anchored at its right end, so the stretch grows leftwards from `end` as `length` rises.
  Sprite(0, bar + name, bar, tier)
      .Anchor(100, 50)
      .ScaleX(length)
      .Pos(PictureWidth(kEmptyTier) * end / 100 + inset.x, inset.y)
      .Run({FadeTo(1000, 0), FadeTo(1000, 255), Forever()});
}

// `upper` is how far the tone reaches into the second tier. At tone 160 with 20 withheld it is 60:
// the upper tier fills to 40 and a blinking 20 ends at 60. Once the withheld part exceeds `upper`
// the card counts as tired, and the bar shows the lower tier over the empty one. When the two are
// equal it is not tired, and the upper tier fills to 0.
Node DrawToneBar(const Node& slot, Card card, double centre) {
  const double tone = OnToneScale(GetCardToneValue(card, 1));
  const double withheld = OnToneScale(WithheldTone(global::CURRENT_PASSID.Int(), card));
  const double upper = tone - kTier;
  const bool tired = upper < withheld;
  Node bar = ProgressBar(0, slot + "_TiredBase", slot, tired ? kEmptyTier : kLowerTier,
                         tired ? kLowerTier : kUpperTier)
                 .Pos(centre, 7000)
                 .Fill((tired ? tone : upper) - withheld);
  SetProgressBarReverseShow(0, bar, false);
  if (!tired) {
    MarkWithheld(bar, "_Charge1", kUpperTier, withheld, upper, {4000, 7000});
    return bar;
  }

  // The withheld part straddles both tiers. Tone 130 with 50 withheld fills the lower tier to 80,
  // then blinks 30 ending at 30 above and 20 ending at 100 below.
  if (upper > 0) {
    MarkWithheld(bar, "_Charge1", kUpperTier, upper, upper, {6000, 6000});
    MarkWithheld(bar, "_Charge2", kLowerTier, withheld - upper, kTier, {4000, 6000});
  } else {
    // All within the lower tier: tone 80 with 30 withheld fills to 50 and blinks from there to 80.
    MarkWithheld(bar, "_Charge1", kLowerTier, withheld, tone, {5000, 6000});
  }
  Sprite(0, slot + "AlarmBottom", slot, "bd-008")
      .Pos(centre, 7000)
      .Run({FadeTo(500, 0), FadeTo(500, 200), FadeTo(500, 225), FadeTo(500, 255), Forever()});
  return bar;
}

// `corner` is the slot's size, so the portrait's top right corner meets that of the slot.
void DrawSidePortrait(const Node& slot, Card card, Point2D corner) {
  const std::string picture = SideMiniature(GetCardModelId(card));
  const Node portrait = Sprite(0, slot + "_Icon", slot, picture).Anchor(100, 100).Pos(corner);
  Sprite(0, portrait + "_TankRank", portrait, GetRareResource(GetCardGenerationRare(card, 1), 1))
      .Anchor(0, 0)
      .Pos(0, 0);
  const Node row = Holder(0, portrait + "_textTR", portrait).Pos(PictureWidth(picture) / 2, -10000);
  DrawStars(row, portrait, MaximumGeneration(card), GetCardGeneration(card), kStarsCentred);
}

void RedrawSlot(const Node& slot, int number, Card card) {
  const Point2D size{GetControlHeightWide(slot, kX), GetControlHeightWide(slot, kY)};
  const Node bar = DrawToneBar(slot, card, size.x / 2);
  Sprite(0, Concat(bar, "_head_", number), slot, GetModelHeadPic(GetCardModelId(card)))
      .Anchor(50, 0)
      .Pos(size.x / 2, 14000);
  for (const StyleItem icon : ItemsOf(RaceStyle(card), "CLASS_SMALL_ICON")) {
    Sprite(0, Concat(bar, "_organizeshuxing_", number), slot, icon.Picture()).Pos(20000, 30000);
  }
  Label(0, slot + "_TankStartname", slot, GetCardName(card), 18)
      .Anchor(0, 50)
      .Pos(6000, size.y / 2);
  PictureLabel(0, slot + "_LV", slot, Concat(GetCardLv(card)), kCardLevelFont)
      .Anchor(0, 50)
      .Pos(38000, 30000);
  // Experience cards go without the portrait, and so without the rank and stars that hang from it.
  if (!IsExperienceCard(card)) DrawSidePortrait(slot, card, size);
}

}  // namespace

// Every slot that keeps the raised card is redrawn, as the loop does not stop at the first. Keeps
// is asked before Kept, so a slot without a card id is passed over rather than compared.
void RedrawFormationSlots() {
  const Card card = global::CARD_SHENGXING.Int();
  for (int number = 1; number <= kSlots; ++number) {
    const Node slot(Concat(kSlotPrefix, number));
    if (slot.Keeps(data::Card_ID) && slot.Kept(data::Card_ID).Int() == card) {
      RedrawSlot(slot, number, card);
    }
  }
}

}  // namespace sortie::card_control_ui
