/*
 * Plays the banner that announces a boss: two stripes sweep across, the title pulses, and emblem,
 * wings and lightning stamp in one after another before they blow up. Helpers build each piece
 * under the play base and schedule its motions on a common clock that starts at 0.
 * BossWarningBanner keeps the returned nodes, since it needs them again to blow up the emblem and
 * wings and to remove the pieces at kEnd.
 */
#include "battle/CompetitionEffect/panels.h"
#include "battle/playback.h"
#include "battle/stage_banner.h"
#include "battle/unit_base.h"
#include "kit/requests.h"

namespace sortie::competition_effect {
namespace {

using namespace battle;

constexpr Millis kEntrance = 100;
constexpr Millis kBlowUp = 1650;
constexpr Millis kEnd = 1900;

Node Piece(Millis time, Text suffix, Text picture, Point2D position, double z = 100) {
  return Sprite(time, kPlayBase + suffix, kPlayBase, picture).Pos(position).Z(z);
}

Point2D BelowTop(double depth) { return {ScreenWidth() / 2, ScreenHeight() - depth}; }

const Node& Settle(const Node& piece, Millis length) {
  return piece.Run({FadeTo(length, 255)}).Run({ScaleTo(length, 100)});
}

// Starts at 1650 and takes 250, so it finishes exactly at kEnd, 1900. A change to one of these
// times needs the others adjusted.
void BlowUp(const Node& piece, double scale) {
  piece.At(kBlowUp).Run({ScaleTo(250, scale)}).Run({FadeTo(250, 0)});
}

// The sweep starts at 100 and lasts 2000, so the stripe is still moving when it is removed at
// 1900.
Node SweepStripe(Text suffix, Point2D start, double direction) {
  return Piece(kEntrance, suffix, "boss-005", start)
      .Opacity(100)
      .Run({FadeTo(100, 255)})
      .Run({MoveBy(2000, direction * ScreenWidth(), 0)});
}

Node PulseTitle() {
  const Node title = Piece(kEntrance, "_BossAppearFont", "boss-003", {ScreenWidth() / 2, 180000});
  title.Scale(10).Run({ScaleTo(500, 120)});
  // The endless pulse starts once the growth to 120 is done, and stops only because the title is
  // removed.
  title.After(500).Run({ScaleTo(400, 100), ScaleTo(400, 120), Forever()});
  return title;
}

Node StampEmblem() {
  const Node emblem = Piece(400, "_BossHead_1", "boss-004", BelowTop(175000));
  Settle(emblem.Scale(800).Opacity(100), 300).After(300).Run({MoveBy(250, 0, -25000)});
  return emblem;
}

Node SpreadWings() {
  return Settle(Piece(900, "_BossWing", "boss-002", BelowTop(200000), 90).Scale(10).Opacity(100),
                400);
}

Node FlashLightning() {
  const Node lightning = Piece(1300, "_BossLightening", "boss-001", BelowTop(210000));
  Settle(lightning.Scale(10), 150).At(1550).State(kHighlighted);
  lightning.At(kBlowUp).State(kNormal).Run({FadeTo(200, 0)}).Run({ScaleTo(200, 10)});
  return lightning;
}

}  // namespace

void BossWarningBanner() {
  const QueueScope queue;
  BlackLayer(50, "IC_022");
  BlackLayer(kEntrance, "IC_023");
  const Node upper = SweepStripe("_BossWarningUp", {ScreenWidth(), ScreenHeight() - 50000}, -1);
  const Node lower = SweepStripe("_BossWarningDown", {0, 50000}, 1);
  PlaySound(kEntrance, "enemy_appear");

  const Node title = PulseTitle();
  const Node emblem = StampEmblem();
  const Node wings = SpreadWings();
  const Node lightning = FlashLightning();
  BlowUp(emblem, 500);
  BlowUp(wings, 800);

  BlackLayer(1800, "IC_022");
  const Node backdrop = BlackLayer(1850, "IC_014").Show();
  for (const Node& node : {upper, lower, title, emblem, wings, lightning, backdrop}) {
    node.RemoveAt(kEnd);
  }
}

}  // namespace sortie::competition_effect
